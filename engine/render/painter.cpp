#include "engine/render/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Signed distance from p to a rounded rectangle (negative inside).
float RoundedRectDistance(Vec2 p, Rect r, float radius) {
  float hw = r.w / 2, hh = r.h / 2;
  radius = std::clamp(radius, 0.0f, std::min(hw, hh));
  float qx = std::fabs(p.x - (r.x + hw)) - (hw - radius);
  float qy = std::fabs(p.y - (r.y + hh)) - (hh - radius);
  float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Pixel coverage of a shape from its signed distance at the pixel centre.
float EdgeCoverage(float d) { return Clamp01(0.5f - d); }

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  float len2 = ab.x * ab.x + ab.y * ab.y;
  float t = len2 > 0 ? Clamp01((ap.x * ab.x + ap.y * ab.y) / len2) : 0.0f;
  return (ap - ab * t).Length();
}

bool InsidePolygon(const std::vector<Vec2>& pts, Vec2 p) {
  bool in = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
    if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
        p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
      in = !in;
  return in;
}

Rect Grow(Rect r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

}  // namespace

Painter::Painter(SDL_Surface* target) : surface_(target) {
  if (!surface_ || surface_->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_LockSurface(surface_) != 0) {
    surface_ = nullptr;  // nothing to paint on: every call does nothing
    return;
  }
  pixels_ = static_cast<unsigned char*>(surface_->pixels);
  pitch_ = surface_->pitch;
  width_ = surface_->w;
  height_ = surface_->h;
}

Painter::~Painter() {
  if (surface_) SDL_UnlockSurface(surface_);
}

void Painter::Blend(int x, int y, Color c, float coverage) {
  float sa = Clamp01(c.a * coverage);
  if (sa <= 0) return;
  auto* px = reinterpret_cast<Uint32*>(pixels_ + y * pitch_) + x;
  float da = ((*px >> 24) & 0xff) / 255.0f;
  float dr = ((*px >> 16) & 0xff) / 255.0f, dg = ((*px >> 8) & 0xff) / 255.0f, db = (*px & 0xff) / 255.0f;
  // Straight-alpha "over": the sprite is later drawn with straight-alpha blending too.
  float oa = sa + da * (1 - sa);
  auto mix = [&](float s, float d) { return oa > 0 ? (s * sa + d * da * (1 - sa)) / oa : 0.0f; };
  auto byte = [](float v) { return static_cast<Uint32>(std::lround(Clamp01(v) * 255.0f)); };
  *px = byte(oa) << 24 | byte(mix(c.r, dr)) << 16 | byte(mix(c.g, dg)) << 8 | byte(mix(c.b, db));
}

template <class Coverage, class Shade>
void Painter::Cover(Rect box, Coverage coverage, Shade shade) {
  if (!surface_) return;
  int x0 = std::max(0, static_cast<int>(std::floor(box.x))), y0 = std::max(0, static_cast<int>(std::floor(box.y)));
  int x1 = std::min(width_, static_cast<int>(std::ceil(box.x + box.w)));
  int y1 = std::min(height_, static_cast<int>(std::ceil(box.y + box.h)));
  for (int y = y0; y < y1; ++y) {
    Color c = shade(y + 0.5f);
    for (int x = x0; x < x1; ++x)
      if (float k = coverage(Vec2{x + 0.5f, y + 0.5f}); k > 0) Blend(x, y, c, k);
  }
}

void Painter::Clear(Color c) {
  if (!surface_) return;
  auto byte = [](float v) { return static_cast<Uint32>(std::lround(Clamp01(v) * 255.0f)); };
  Uint32 v = byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
  for (int y = 0; y < height_; ++y) {
    auto* row = reinterpret_cast<Uint32*>(pixels_ + y * pitch_);
    std::fill(row, row + width_, v);
  }
}

void Painter::FillRoundedRect(Rect r, float radius, Color c) { FillRoundedRect(r, radius, c, c); }

void Painter::FillRoundedRect(Rect r, float radius, Color top, Color bottom) {
  Cover(
      Grow(r, 1), [&](Vec2 p) { return EdgeCoverage(RoundedRectDistance(p, r, radius)); },
      [&](float y) { return Color::Lerp(top, bottom, r.h > 0 ? Clamp01((y - r.y) / r.h) : 0.0f); });
}

void Painter::StrokeRoundedRect(Rect r, float radius, float width, Color c) {
  StrokeRoundedRect(r, radius, width, c, c);
}

void Painter::StrokeRoundedRect(Rect r, float radius, float width, Color top, Color bottom) {
  Cover(
      Grow(r, 1),
      [&](Vec2 p) {
        float d = RoundedRectDistance(p, r, radius);
        return EdgeCoverage(d) - EdgeCoverage(d + width);
      },
      [&](float y) { return Color::Lerp(top, bottom, r.h > 0 ? Clamp01((y - r.y) / r.h) : 0.0f); });
}

void Painter::Shadow(Rect r, float radius, float blur, Color c) {
  blur = std::max(blur, 0.5f);
  Cover(
      Grow(r, blur + 1),
      [&](Vec2 p) {
        float s = Clamp01((blur - RoundedRectDistance(p, r, radius)) / (2 * blur));
        return s * s * (3 - 2 * s);
      },
      [&](float) { return c; });
}

void Painter::FillCircle(Vec2 centre, float radius, Color c) {
  Rect box{centre.x - radius - 1, centre.y - radius - 1, 2 * radius + 2, 2 * radius + 2};
  Cover(box, [&](Vec2 p) { return EdgeCoverage((p - centre).Length() - radius); }, [&](float) { return c; });
}

void Painter::StrokeCircle(Vec2 centre, float radius, float width, Color c) {
  Rect box{centre.x - radius - 1, centre.y - radius - 1, 2 * radius + 2, 2 * radius + 2};
  Cover(
      box,
      [&](Vec2 p) {
        float d = (p - centre).Length() - radius;
        return EdgeCoverage(d) - EdgeCoverage(d + width);
      },
      [&](float) { return c; });
}

void Painter::Line(Vec2 a, Vec2 b, float width, Color c) {
  float h = width / 2 + 1;
  Rect box{std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::fabs(a.x - b.x) + 2 * h, std::fabs(a.y - b.y) + 2 * h};
  Cover(box, [&](Vec2 p) { return EdgeCoverage(SegmentDistance(p, a, b) - width / 2); }, [&](float) { return c; });
}

void Painter::FillPolygon(const std::vector<Vec2>& points, Color c) {
  if (points.size() < 3) return;
  float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (Vec2 p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // Four by four samples per pixel: plenty for icon-sized shapes.
  auto coverage = [&](Vec2 p) {
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy)
      for (int sx = 0; sx < 4; ++sx)
        hits += InsidePolygon(points, {p.x - 0.5f + (sx + 0.5f) / 4, p.y - 0.5f + (sy + 0.5f) / 4});
    return hits / 16.0f;
  };
  Cover({minX, minY, maxX - minX, maxY - minY}, coverage, [&](float) { return c; });
}

}  // namespace Engine
