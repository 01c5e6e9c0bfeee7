#pragma once
// The "SelectMode" screen template: one button per game mode, the current mode's in the primary colour.
#include "engine/core/prefab.h"

namespace Scenes {

/// Builds the mode choice.
class SelectModePopup {
 public:
  static constexpr const char* kPath = "Prefabs/UIScreens/SelectMode";  ///< where the template is registered

  /// The template.
  static Engine::Prefab Template();
};

}  // namespace Scenes
