#pragma once
// SceneArt: the pictures the scenes themselves need (the night background, the board frame), painted by
// code once, plus the game's own sprite sets.

namespace Scenes {

/// Paints and registers every sprite the scenes use; later calls do nothing.
class SceneArt {
 public:
  static constexpr const char* kBackground = "scene_background";  ///< vertical night gradient
  static constexpr const char* kBoardFrame = "scene_board_frame"; ///< rounded frame behind the board

  /// Registers the scene pictures and the board and block sprites.
  static void Register();
};

}  // namespace Scenes
