#pragma once
// SceneArt: the pictures the scenes themselves need (the night background, the board frame), painted by
// code once, plus the game's own sprite sets.

namespace Scenes {

/// Paints and registers every sprite the scenes use; later calls do nothing.
class SceneArt {
 public:
  static constexpr const char* kBackground = "scene_background";  ///< vertical night gradient
  static constexpr const char* kBoardFrame = "scene_board_frame"; ///< rounded frame behind the board
  static constexpr const char* kPanel = "scene_panel";            ///< popup panel: rounded, soft shadow
  static constexpr const char* kPillGreen = "scene_pill_green";   ///< primary button with its darker base
  static constexpr const char* kCoin = "scene_coin";              ///< a gold coin
  static constexpr const char* kReplayIcon = "scene_icon_replay"; ///< the replay arrow
  static constexpr const char* kBarTrack = "scene_bar_track";     ///< sunken rounded groove of a progress bar
  static constexpr const char* kBarFill = "scene_bar_fill";       ///< white rounded bar, tinted by its image
  static constexpr int kBarFillWidth = 632;   ///< the bar is painted at its size on the canvas: a filled
  static constexpr int kBarFillHeight = 24;   ///< image is cut, not sliced, so it must not be stretched
  static constexpr const char* kClockIcon = "scene_icon_clock";   ///< a small clock face

  /// Registers the scene pictures and the board and block sprites.
  static void Register();
};

}  // namespace Scenes
