#pragma once
// The "Rescue" screen template: the reward-balance rescue, with the reason of the loss, the reward
// balance, the pay button, the free (video) rescue and the close button.
#include "engine/core/prefab.h"

namespace Scenes {

/// Builds the rescue popup.
class RescueScreen {
 public:
  static constexpr const char* kPath = "Prefabs/UIScreens/Rescue";  ///< where the template is registered

  /// The template.
  static Engine::Prefab Template();
};

}  // namespace Scenes
