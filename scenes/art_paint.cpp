/*
 * Paints named sprites once and computes the points of simple shapes in pixel space, where y grows
 * downwards.
 */
#include "scenes/art_paint.h"

#include <cmath>
#include <utility>

#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"

namespace Scenes {

const Engine::Sprite* ArtPaint::Sprite(const std::string& name, int w, int h, float border,
                                       std::function<void(Engine::Painter&)> draw) {
  // The name alone decides: a second call with another size or draw gets the first sprite.
  if (const Engine::Sprite* painted = Engine::SpriteLibrary::Find(name)) return painted;
  const Engine::Sprite* sprite = Engine::SpriteLibrary::AddPainted(name, w, h, [draw = std::move(draw)](SDL_Surface* s) {
    Engine::Painter p(s);
    p.Clear({0, 0, 0, 0});
    draw(p);
  });
  if (sprite && border > 0) Engine::SpriteLibrary::SetBorder(name, border);
  return sprite;
}

Engine::Vec2 ArtPaint::OnCircle(Engine::Vec2 c, float r, float turns) {
  const float a = turns * 2 * 3.14159265f;
  // Minus the cosine puts 0 turns at the top, (c.x, c.y - r); 0.25 turns gives (c.x + r, c.y).
  return {c.x + r * std::sin(a), c.y - r * std::cos(a)};
}

std::vector<Engine::Vec2> ArtPaint::Star(Engine::Vec2 c, float outer, float inner) {
  std::vector<Engine::Vec2> points;
  // Ten points 36 degrees apart, even ones outer, so the star starts with its upper tip.
  for (int i = 0; i < 10; ++i) points.push_back(OnCircle(c, i % 2 ? inner : outer, static_cast<float>(i) / 10.0f));
  return points;
}

}  // namespace Scenes
