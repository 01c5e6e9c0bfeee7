#pragma once
// The "GameOver" screen template: a dimmed backdrop over the lost board and a panel with the final
// score, the best score of the mode in gold, the coin reward, the continue and the two paid rescues,
// replay, home, the modes and the hold-to-look board control.
#include "engine/core/prefab.h"

namespace Scenes {

/// Builds the game-over screen.
class GameOverScreen {
 public:
  static constexpr const char* kPath = "Prefabs/UIScreens/GameOver";  ///< where the template is registered

  /// The template.
  static Engine::Prefab Template();
};

}  // namespace Scenes
