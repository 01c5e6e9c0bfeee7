#pragma once
// The "GamePlay" screen template: the score bar, the mode clock, the board with its generator and cell
// template, the prop bar (rotate and shape change) between the board and the tray, the tray of three
// slots with the shape spawner, the per-slot rotate icons and erase markers, and the effect pool of
// falling pieces.
#include "engine/core/prefab.h"

namespace Scenes {

/// Builds the gameplay screen.
class GamePlayScreen {
 public:
  static constexpr const char* kPath = "Prefabs/UIScreens/GamePlay";  ///< where the template is registered
  static constexpr float kBoardY = 80.0f;      ///< board centre above the canvas centre
  static constexpr float kTrayY = -720.0f;     ///< tray centre
  static constexpr float kPropBarY = -504.0f;  ///< prop bar centre, between the board and the tray
  static constexpr float kClockY = 634.0f;     ///< mode clock centre, between the score and the board

  /// The template.
  static Engine::Prefab Template();
};

}  // namespace Scenes
