#pragma once
// Painter: anti-aliased drawing onto an ARGB8888 SDL_Surface, for the sprites the game paints by code
// (tiles, panels, pills, icons). Coordinates are pixels, top-left origin, y down; shapes are blended
// over what is already there, so a sprite is built up in layers (shadow, body, edge, highlight).
#include <vector>

#include "engine/core/math_types.h"

struct SDL_Surface;

namespace Engine {

/// Draws anti-aliased shapes onto a 32-bit ARGB surface.
class Painter {
 public:
  /// Paints onto target (ARGB8888); the surface stays locked while the painter lives.
  explicit Painter(SDL_Surface* target);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  /// Surface width in pixels.
  int width() const { return width_; }
  /// Surface height in pixels.
  int height() const { return height_; }
  /// The whole surface as a rectangle.
  Rect Bounds() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }

  /// Replaces every pixel with c (no blending).
  void Clear(Color c);
  /// Fills a rectangle with rounded corners.
  void FillRoundedRect(Rect r, float radius, Color c);
  /// Fills a rounded rectangle with a vertical gradient from top to bottom.
  void FillRoundedRect(Rect r, float radius, Color top, Color bottom);
  /// A line of the given width just inside a rounded rectangle's edge.
  void StrokeRoundedRect(Rect r, float radius, float width, Color c);
  /// An inner edge whose colour runs from top to bottom (light top, dark bottom reads as raised).
  void StrokeRoundedRect(Rect r, float radius, float width, Color top, Color bottom);
  /// A soft shadow of a rounded rectangle, fading out over blur pixels on both sides of its edge.
  void Shadow(Rect r, float radius, float blur, Color c);
  /// Fills a circle.
  void FillCircle(Vec2 centre, float radius, Color c);
  /// A ring of the given width just inside a circle's edge.
  void StrokeCircle(Vec2 centre, float radius, float width, Color c);
  /// A line with round caps.
  void Line(Vec2 a, Vec2 b, float width, Color c);
  /// Fills a polygon (even-odd rule), for icon shapes such as arrows and triangles.
  void FillPolygon(const std::vector<Vec2>& points, Color c);

 private:
  template <class Coverage, class Shade>
  void Cover(Rect box, Coverage coverage, Shade shade);
  template <class Distance, class Coverage, class Shade>
  void CoverConvex(Rect box, Distance distance, Coverage coverage, float inside, Shade shade);

  SDL_Surface* surface_;
  unsigned char* pixels_ = nullptr;
  int pitch_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace Engine
