#pragma once
// The "MainScreen" screen template: the gameplay scene's launcher. It shows the night background for
// the moment before the game screen covers it, and starts the game on its first frame.
#include "engine/core/prefab.h"

namespace Scenes {

/// Builds the launcher screen.
class LauncherScreen {
 public:
  static constexpr const char* kPath = "Prefabs/UIScreens/MainScreen";  ///< where the template is registered
  /// The template.
  static Engine::Prefab Template();
};

}  // namespace Scenes
