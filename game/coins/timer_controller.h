#pragma once
// TimerController: the gift countdowns (main and extra), kept across scene loads.
//
// Minimal form until the gold chest countdowns are built: it registers as a kept singleton, notes the
// restart of the extra countdown, and carries the main countdown's flag, its end notice and its text
// (the main countdown counts as running, so no gift is offered yet).
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The gift countdowns (kept singleton).
class TimerController : public Singleton<TimerController> {
 public:
  bool stillCountDown = true;         ///< the main countdown is running
  Engine::Event<bool> endCountDown;   ///< true when the main countdown ends, false when it restarts
  Engine::Ref<Engine::Text> timeText; ///< where the countdown is shown; may be empty

  /// Restarts the 5-minute main countdown: it runs again and endCountDown is raised (false). Smallest
  /// form for the rewarded videos until the gift countdowns are built.
  void ResetCountDown();
  /// Restarts the 2-minute extra countdown after the chest left the board (logs only for now).
  void ResetCountDownExtra();
  /// Shows the countdown in the text of textObject.
  void SetTimeText(Engine::Object* textObject);
  /// When the main countdown is over: shows "00:00" and raises endCountDown (true).
  void CheckInvoke();

  /// Survives scene loads; a later copy removes itself.
  void OnCreate() override;

  /// True when the extra countdown ends (never yet: it does not run in this form).
  Engine::Event<bool> endCountDownExtra;
};

}  // namespace Project::Game
