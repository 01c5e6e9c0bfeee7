#pragma once
// The help of a game's start: the "Help-TimeMode" and "Help-Advance-Mode" screen templates (a popup
// saying in a few words how the mode plays) and the basic-help overlay of the gameplay screen (a hand
// going from the tray to the board over a dim layer, with a button that closes it for good).
#include "engine/core/prefab.h"

namespace Engine {
class Object;
}

namespace Scenes {

/// Builds the help screens.
class HelpScreens {
 public:
  static constexpr const char* kTimedPath = "Prefabs/UIScreens/Help-TimeMode";        ///< registered template
  static constexpr const char* kAdvancePath = "Prefabs/UIScreens/Help-Advance-Mode";  ///< registered template

  /// The TIMED help screen.
  static Engine::Prefab Timed();
  /// The ADVANCE help screen.
  static Engine::Prefab Advance();
  /// Adds the basic-help overlay ("Help-Classic", hidden) and its InGameHelp to the gameplay screen.
  static void AddBasicHelp(Engine::Object& screen);
};

}  // namespace Scenes
