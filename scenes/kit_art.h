#pragma once
// KitArt: the sprites of the kit of screen parts, painted by code once: the white pill and circle faces
// and bases that buttons tint, and the line icons, all drawn with one stroke width so they read as a set.
#include <string>

namespace Engine {
struct Sprite;
}

namespace Scenes {

/// The icons of icon buttons.
enum class Icon { Pause, Play, Home, Restart, Sound, Music, Trophy, Cart, Gear, Rotate, Shuffle, Eraser, Close, Modes, Back };

/// Paints and finds the kit's sprites.
class KitArt {
 public:
  static constexpr const char* kPillFace = "kit_pill_face";      ///< white shaded pill (tint it), nine-slice
  static constexpr const char* kPillBase = "kit_pill_base";      ///< white flat pill (tint it darker), nine-slice
  static constexpr const char* kCircleFace = "kit_circle_face";  ///< white shaded circle (tint it)
  static constexpr const char* kCircleBase = "kit_circle_base";  ///< white flat circle (tint it darker)
  static constexpr int kIconSize = 96;                           ///< icon sprites are this many pixels square
  static constexpr float kStroke = 9;                            ///< the stroke width of every icon, pixels

  /// Paints every kit sprite that is not there yet (a few milliseconds, once per run).
  static void Register();
  /// The sprite name of an icon.
  static std::string IconName(Icon icon);
  /// The sprite of an icon (painted on first use).
  static const Engine::Sprite* IconSprite(Icon icon);
};

}  // namespace Scenes
