#pragma once
// ThemeArt: paints the pictures a theme names. A theme file's "art" block lists each picture by name
// with its kind ("background", "logo", "frame", "panel") and its colours and ornament ("snow", "leaves",
// "blossom"), so a new season is a data file, drawn by the same code as the rest of the game's art.
#include <string>

namespace Scenes {

/// Paints a theme's pictures.
class ThemeArt {
 public:
  /// Paints every picture of the theme of that name not painted yet; an unknown theme or a broken entry
  /// paints nothing for it (logged). Returns how many pictures were painted.
  static int Register(const std::string& themeName);
};

}  // namespace Scenes
