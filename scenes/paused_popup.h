#pragma once
// The "Paused" screen template: a popup over the game with resume, restart, modes and home, the sound,
// music and settings buttons, and the privacy link.
#include "engine/core/prefab.h"

namespace Scenes {

/// Builds the pause popup.
class PausedPopup {
 public:
  static constexpr const char* kPath = "Prefabs/UIScreens/Paused";  ///< where the template is registered

  /// The template.
  static Engine::Prefab Template();
};

}  // namespace Scenes
