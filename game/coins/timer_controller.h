#pragma once
// TimerController: the gift countdowns (main and extra), kept across scene loads.
//
// Minimal form until the gold chest countdowns are built: it registers as a kept singleton, notes the
// restart of the extra countdown, and carries the countdown events and flag that the game set-up
// listens to; the main countdown reads as running, so no gift ever becomes due.
#include "engine/core/event.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The gift countdowns (kept singleton).
class TimerController : public Singleton<TimerController> {
 public:
  /// Raised with true when the main countdown ends, with false when it restarts.
  static inline Engine::Event<bool> endCountDown;
  /// Raised with true when the extra countdown ends.
  static inline Engine::Event<bool> endCountDownExtra;
  bool stillCountDown = true;  ///< the main countdown is running

  /// Offers a gift that became due meanwhile: raises endCountDown(true) when the main countdown is not running.
  void CheckInvoke();
  /// Restarts the 2-minute extra countdown after the chest left the board (logs only for now).
  void ResetCountDownExtra();

  /// Survives scene loads; a later copy removes itself.
  void OnCreate() override;
};

}  // namespace Project::Game
