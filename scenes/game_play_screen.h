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
  // From the bottom up: the banner strip (about 151 units tall at the canvas width) keeps the lowest
  // 160 units; over it the tray, tall enough for a standing five-block line at rest; the prop bar; the
  // board; then the row of the mode's name and clock, and the score bar.
  static constexpr float kTrayY = -654.0f;     ///< tray centre
  static constexpr float kPropBarY = -454.0f;  ///< prop bar centre, between the board and the tray
  static constexpr float kBoardSide = 1024.0f; ///< side of the board's frame
  static constexpr float kBoardY = 114.0f;     ///< board centre above the canvas centre
  static constexpr float kClockY = 658.0f;     ///< row of the mode's name and clock, between score and board
  static constexpr float kTopBarY = 790.0f;    ///< score bar centre

  /// The template.
  static Engine::Prefab Template();
};

}  // namespace Scenes
