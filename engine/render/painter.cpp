#include "engine/render/painter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// 0..1 to 0..255, rounded to nearest (the values are never negative once clamped).
Uint32 Byte(float v) { return static_cast<Uint32>(Clamp01(v) * 255.0f + 0.5f); }

// Distances in the scanned shapes carry a float error far below this, so a pixel this much past the
// threshold is certainly in the constant-coverage part.
constexpr float kInsideMargin = 0.01f;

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

// Byte b as a fraction, b / 255, without a division per pixel.
constexpr auto kUnit = [] {
  std::array<float, 256> unit{};
  for (std::size_t b = 0; b < unit.size(); ++b) unit[b] = static_cast<float>(b) / 255.0f;
  return unit;
}();

// The colour of one row, with what every pixel of the row shares worked out once.
struct Ink {
  Color c;
  Uint32 rgb = 0;  // the colour's own bytes, for pixels it covers whole or lands on bare
  explicit Ink(Color colour) : c(colour), rgb(Byte(c.r) << 16 | Byte(c.g) << 8 | Byte(c.b)) {}
};

// Straight-alpha "over" of ink at a coverage onto one pixel: the sprite is later drawn with
// straight-alpha blending too.
inline void Blend(Uint32& px, const Ink& ink, float coverage) {
  const float sa = Clamp01(ink.c.a * coverage);
  if (!(sa > 0)) return;  // nothing to add (a broken shape's NaN included)
  const Uint32 dst = px, dab = dst >> 24;
  // Opaque ink hides what is below; ink on a bare pixel keeps its own colour at its alpha.
  if (sa >= 1) {
    px = 0xff000000u | ink.rgb;
    return;
  }
  if (dab == 0) {
    px = Byte(sa) << 24 | ink.rgb;
    return;
  }
  const float da = kUnit[dab], keep = 1 - sa;
  const float oa = sa + da * keep;
  // Over an opaque pixel oa is mostly exactly 1, and dividing by it changes nothing.
  auto mix = [&](float s, Uint32 d) {
    const float v = s * sa + kUnit[d] * da * keep;
    return oa == 1.0f ? v : v / oa;
  };
  px = Byte(oa) << 24 | Byte(mix(ink.c.r, (dst >> 16) & 0xff)) << 16 | Byte(mix(ink.c.g, (dst >> 8) & 0xff)) << 8 |
       Byte(mix(ink.c.b, dst & 0xff));
}

// A run of pixels under the same ink and coverage: opaque ink is a plain fill.
inline void BlendRun(Uint32* from, Uint32* to, const Ink& ink, float coverage) {
  if (Clamp01(ink.c.a * coverage) >= 1) {
    std::fill(from, to, 0xff000000u | ink.rgb);
    return;
  }
  for (Uint32* px = from; px != to; ++px) Blend(*px, ink, coverage);
}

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

// Any shape: coverage is asked for at every pixel centre of the box.
template <class Coverage, class Shade>
void Painter::Cover(Rect box, Coverage coverage, Shade shade) {
  if (!surface_) return;
  int x0 = std::max(0, static_cast<int>(std::floor(box.x))), y0 = std::max(0, static_cast<int>(std::floor(box.y)));
  int x1 = std::min(width_, static_cast<int>(std::ceil(box.x + box.w)));
  int y1 = std::min(height_, static_cast<int>(std::ceil(box.y + box.h)));
  for (int y = y0; y < y1; ++y) {
    const Ink ink(shade(y + 0.5f));
    auto* row = reinterpret_cast<Uint32*>(pixels_ + y * pitch_);
    for (int x = x0; x < x1; ++x)
      if (float k = coverage(Vec2{x + 0.5f, y + 0.5f}); k > 0) Blend(row[x], ink, k);
  }
}

// A shape whose signed distance is convex (rounded rectangles, circles, lines). Coverage depends on
// the distance alone and is constant wherever the distance is at most `inside`. Along a row those
// pixels form one run, so each row is scanned in from both ends until the run is reached, and the run
// is blended at that constant coverage without a distance per pixel.
template <class Distance, class Coverage, class Shade>
void Painter::CoverConvex(Rect box, Distance distance, Coverage coverage, float inside, Shade shade) {
  if (!surface_) return;
  inside -= kInsideMargin;
  const float insideCoverage = coverage(inside);
  int x0 = std::max(0, static_cast<int>(std::floor(box.x))), y0 = std::max(0, static_cast<int>(std::floor(box.y)));
  int x1 = std::min(width_, static_cast<int>(std::ceil(box.x + box.w)));
  int y1 = std::min(height_, static_cast<int>(std::ceil(box.y + box.h)));
  for (int y = y0; y < y1; ++y) {
    const Ink ink(shade(y + 0.5f));
    if (ink.c.a <= 0) continue;
    auto* row = reinterpret_cast<Uint32*>(pixels_ + y * pitch_);
    const float py = y + 0.5f;
    int left = x0;
    for (; left < x1; ++left) {
      float d = distance(Vec2{left + 0.5f, py});
      if (d <= inside) break;
      Blend(row[left], ink, coverage(d));
    }
    if (left == x1) continue;
    int right = x1 - 1;
    for (; right > left; --right) {
      float d = distance(Vec2{right + 0.5f, py});
      if (d <= inside) break;
      Blend(row[right], ink, coverage(d));
    }
    if (insideCoverage > 0) BlendRun(row + left, row + right + 1, ink, insideCoverage);
  }
}

void Painter::Clear(Color c) {
  if (!surface_) return;
  Uint32 v = Byte(c.a) << 24 | Byte(c.r) << 16 | Byte(c.g) << 8 | Byte(c.b);
  for (int y = 0; y < height_; ++y) {
    auto* row = reinterpret_cast<Uint32*>(pixels_ + y * pitch_);
    std::fill(row, row + width_, v);
  }
}

void Painter::FillRoundedRect(Rect r, float radius, Color c) { FillRoundedRect(r, radius, c, c); }

void Painter::FillRoundedRect(Rect r, float radius, Color top, Color bottom) {
  CoverConvex(
      Grow(r, 1), [&](Vec2 p) { return RoundedRectDistance(p, r, radius); }, EdgeCoverage, -0.5f,
      [&](float y) { return Color::Lerp(top, bottom, r.h > 0 ? Clamp01((y - r.y) / r.h) : 0.0f); });
}

void Painter::StrokeRoundedRect(Rect r, float radius, float width, Color c) {
  StrokeRoundedRect(r, radius, width, c, c);
}

void Painter::StrokeRoundedRect(Rect r, float radius, float width, Color top, Color bottom) {
  CoverConvex(
      Grow(r, 1), [&](Vec2 p) { return RoundedRectDistance(p, r, radius); },
      [&](float d) { return EdgeCoverage(d) - EdgeCoverage(d + width); }, -0.5f - std::max(width, 0.0f),
      [&](float y) { return Color::Lerp(top, bottom, r.h > 0 ? Clamp01((y - r.y) / r.h) : 0.0f); });
}

void Painter::Shadow(Rect r, float radius, float blur, Color c) {
  blur = std::max(blur, 0.5f);
  CoverConvex(
      Grow(r, blur + 1), [&](Vec2 p) { return RoundedRectDistance(p, r, radius); },
      [&](float d) {
        float s = Clamp01((blur - d) / (2 * blur));
        return s * s * (3 - 2 * s);
      },
      -blur, [&](float) { return c; });
}

void Painter::FillCircle(Vec2 centre, float radius, Color c) {
  Rect box{centre.x - radius - 1, centre.y - radius - 1, 2 * radius + 2, 2 * radius + 2};
  CoverConvex(box, [&](Vec2 p) { return (p - centre).Length() - radius; }, EdgeCoverage, -0.5f,
              [&](float) { return c; });
}

void Painter::StrokeCircle(Vec2 centre, float radius, float width, Color c) {
  Rect box{centre.x - radius - 1, centre.y - radius - 1, 2 * radius + 2, 2 * radius + 2};
  CoverConvex(
      box, [&](Vec2 p) { return (p - centre).Length() - radius; },
      [&](float d) { return EdgeCoverage(d) - EdgeCoverage(d + width); }, -0.5f - std::max(width, 0.0f),
      [&](float) { return c; });
}

void Painter::Line(Vec2 a, Vec2 b, float width, Color c) {
  float h = width / 2 + 1;
  Rect box{std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::fabs(a.x - b.x) + 2 * h, std::fabs(a.y - b.y) + 2 * h};
  CoverConvex(box, [&](Vec2 p) { return SegmentDistance(p, a, b) - width / 2; }, EdgeCoverage, -0.5f,
              [&](float) { return c; });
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
