#pragma once
// TimerController: the gift countdowns (main and extra), kept across scene loads.
//
// Minimal form until the gold chest countdowns are built: it registers as a kept singleton and only
// notes the restart of the extra countdown.
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The gift countdowns (kept singleton).
class TimerController : public Singleton<TimerController> {
 public:
  /// Restarts the 2-minute extra countdown after the chest left the board (logs only for now).
  void ResetCountDownExtra();

  /// Survives scene loads; a later copy removes itself.
  void OnCreate() override;
};

}  // namespace Project::Game
