#pragma once
// AdScreen: the full-screen advert while it is up. An interstitial may be closed after its delay; a
// rewarded video counts down, grants, and may be closed only then; closing it early grants nothing.
// The back key closes it as its close button does.
#include <functional>

#include "engine/core/component.h"
#include "services/ads/ad_presenter.h"
#include "services/ads/ad_types.h"

namespace Services {

/// The running full-screen advert (on the root object of its screen).
class AdScreen : public Engine::Component {
 public:
  AdFormat format = AdFormat::Interstitial;  ///< interstitial or rewarded
  double closeAfter = 2;                     ///< seconds until the close button appears
  double grantAfter = -1;                    ///< seconds until the reward is granted (negative: never)
  AdScreenParts parts;                       ///< what the presenter built
  std::function<void()> onGrant;             ///< runs once when the reward is earned
  std::function<void()> onClose;             ///< runs once when the advert is closed

  /// Wires the close button and shows the first countdown.
  void Begin();
  /// True once the close button is offered.
  bool Closable() const { return elapsed_ >= closeAfter; }
  /// True once the reward was granted.
  bool Granted() const { return granted_; }
  /// Seconds shown on screen so far (unscaled).
  double Elapsed() const { return elapsed_; }
  /// Closes as the close button does; false (and nothing happens) while it is not offered.
  bool Close();
  /// Closes now, offered or not: the player followed the advert (a video not yet watched grants nothing).
  bool Leave();

  /// Advances the countdown in real time (game time stands still under the advert); the back key closes
  /// it once the close button is offered.
  void OnUpdate() override;

 private:
  void Refresh();

  double elapsed_ = 0;
  bool granted_ = false;
  bool closed_ = false;
};

}  // namespace Services
