#pragma once
// Sprite: a named picture. The renderer rasterises sprites into atlas pages at start; game and UI code
// only hold `const Sprite*`, which stays valid for the whole run.
#include <string>

#include "engine/core/math_types.h"

namespace Engine {

/// A picture by name, with its place on an atlas page.
struct Sprite {
  std::string name;     ///< unique name ("background_game-play_12")
  int width = 0;        ///< native width in pixels
  int height = 0;       ///< native height in pixels
  int page = -1;        ///< atlas page index; -1 until the renderer has packed it
  Rect source;          ///< pixel rectangle on the page
  float border = 0;     ///< nine-slice border in pixels (0: stretch the whole picture)
};

}  // namespace Engine
