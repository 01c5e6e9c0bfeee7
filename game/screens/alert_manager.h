#pragma once
// AlertManager: a panel that shows either the free-coins alert, pulsing, when a free gift is ready and
// the device is online, or the coin balance otherwise. It follows the gift countdown's end notice.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace Project::Game {

/// The free-coins alert or the coin balance.
class AlertManager : public Engine::Component {
 public:
  /// Seconds of the pause after each pulse.
  static constexpr float kPulseRest = 1.5f;

  Engine::Ref<Engine::Object> freeAlert;  ///< the free-coins alert
  Engine::Ref<Engine::Object> coinPanel;  ///< the coin balance panel
  Engine::Ref<Engine::Text> coinText;     ///< the coin balance

  /// Follows the countdown's end and shows the state it is in now.
  void OnStart() override;
  /// Stops following the countdown.
  void OnDisable() override;
  /// With status true and online: the pulsing alert; otherwise the coin balance.
  void CheckStatus(bool status);
  /// One pulse of the alert (to 0.5, 1.1 and 1 in 0.5 s each), then a rest of 1.5 s and the next.
  void FreeAlertAnimation();

 private:
  Engine::Event<bool>::Token listening_ = 0;
  bool pulsing_ = false;
  int pulseRound_ = 0;  // a stopped pulse's pending rest must not start a second pulse
};

}  // namespace Project::Game
