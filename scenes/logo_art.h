#pragma once
// LogoArt: the game's logo mark, painted by code: a rounded night-blue plate holding a 3 x 3 board on
// which five raised jewel tiles make a shape, with two cells left empty and one about to be filled.

namespace Scenes {

/// Paints the logo mark.
class LogoArt {
 public:
  static constexpr const char* kMark = "logo_mark";  ///< 320 x 320 pixels
  /// Paints the mark once.
  static void Register();
};

}  // namespace Scenes
