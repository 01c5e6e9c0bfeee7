#pragma once
// The "Quit-Confirm-Game" screen template: stay or quit.
#include "engine/core/prefab.h"

namespace Scenes {

/// Builds the quit confirmation.
class QuitConfirmPopup {
 public:
  static constexpr const char* kPath = "Prefabs/UIScreens/Quit-Confirm-Game";  ///< where the template is registered

  /// The template.
  static Engine::Prefab Template();
};

}  // namespace Scenes
