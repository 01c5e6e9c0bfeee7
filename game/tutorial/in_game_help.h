#pragma once
// InGameHelp: the help of a game's start, on the gameplay controller's object. The mode help screens
// ("Help-TimeMode", "Help-Advance-Mode") once per mode, and the basic-help overlay (helpObject, built
// with the screen) until it is closed once.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Project::Game {

/// The help of a game's start.
class InGameHelp : public Engine::Component {
 public:
  static constexpr const char* kTimedHelp = "Help-TimeMode";       ///< the TIMED help screen
  static constexpr const char* kAdvanceHelp = "Help-Advance-Mode"; ///< the ADVANCE help screen

  Engine::Ref<Engine::Object> helpObject;  ///< the basic-help overlay (set by the screen), or empty

  /// The mode's help: its screen (TIMED with its clock paused, ADVANCE), and the mode marked as helped.
  void StartHelp();
  /// Shows the basic-help overlay over the game.
  void ShowBasicHelp();
  /// The overlay's close control: the overlay goes, and it is not shown again.
  void StopHelp();
};

}  // namespace Project::Game
