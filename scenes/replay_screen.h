#pragma once
// The "Replay" screen template: the last game played again on a small board, its tray under it, the
// running score, the count of actions and the two pace buttons.
#include "engine/core/prefab.h"

namespace Scenes {

/// Builds the replay popup.
class ReplayScreen {
 public:
  static constexpr const char* kPath = "Prefabs/UIScreens/Replay";  ///< where the template is registered

  /// The template.
  static Engine::Prefab Template();
};

}  // namespace Scenes
