#pragma once
// ArtPaint: what the scenes' painted art shares: a sprite painted once on a clear background, and the
// few shapes several pictures draw (points on a circle, a five-pointed star).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math_types.h"

namespace Engine {
class Painter;
struct Sprite;
}  // namespace Engine

namespace Scenes {

/// Painting helpers of the scene art.
class ArtPaint {
 public:
  /// Paints a w x h sprite on a clear background unless one of that name exists, with a nine-slice
  /// border when border > 0; the sprite.
  static const Engine::Sprite* Sprite(const std::string& name, int w, int h, float border,
                                      std::function<void(Engine::Painter&)> draw);
  /// The point at a share of a full turn round c, 0 at the top and clockwise on screen.
  static Engine::Vec2 OnCircle(Engine::Vec2 c, float r, float turns);
  /// A five-pointed star, point up, as a polygon.
  static std::vector<Engine::Vec2> Star(Engine::Vec2 c, float outer, float inner);
};

}  // namespace Scenes
