/*
 * Paints the kit's sprites from hard-coded shapes and stores them under string names. Register
 * handles the button faces and bases, while each icon is painted on request through IconSprite,
 * which builds a name from the enum value, paints under it and looks the sprite up again. The icon
 * shapes are drawn in white by a few small helpers for arcs, open lines and arrow heads.
 */
#include "scenes/kit_art.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "scenes/art_paint.h"

namespace Scenes {
namespace {
using Engine::Color;
using Engine::Painter;
using Engine::Vec2;

constexpr float W = KitArt::kStroke;
// Icons are pure white so that a tint multiplied over them gives exactly the tint colour.
const Color kWhite{1, 1, 1, 1};

// The border is the nine-slice margin in pixels; 0 means the sprite has no fixed edges and scales
// as a whole.
void Paint(const std::string& name, int w, int h, float border, std::function<void(Painter&)> paint) {
  ArtPaint::Sprite(name, w, h, border, std::move(paint));
}

// Angles here are fractions of a full circle, not radians or degrees, so 0.25 is a quarter turn.
Vec2 OnCircle(Vec2 c, float r, float turns) { return ArtPaint::OnCircle(c, r, turns); }

// An arc from turn a to turn b (clockwise), drawn as short round-capped segments.
void Arc(Painter& p, Vec2 c, float r, float a, float b, float width = W) {
  // About 40 segments make a full circle, with at least 4 for short arcs. The sound waves run from
  // 0.12 to 0.38, and 0.26 * 40 is cut to 10 segments.
  const int steps = std::max(4, static_cast<int>(std::fabs(b - a) * 40));
  Vec2 last = OnCircle(c, r, a);
  for (int i = 1; i <= steps; ++i) {
    // Each point is interpolated from a rather than added to the last one, so rounding errors do
    // not build up towards b. Values above 1 simply run on past the full turn.
    const Vec2 next = OnCircle(c, r, a + (b - a) * static_cast<float>(i) / static_cast<float>(steps));
    p.Line(last, next, width, kWhite);
    last = next;
  }
}

void Polyline(Painter& p, const std::vector<Vec2>& points, float width = W) {
  // The path is left open, so a closed outline must repeat its first point. A list of zero or one
  // point draws nothing.
  for (std::size_t i = 1; i < points.size(); ++i) p.Line(points[i - 1], points[i], width, kWhite);
}

// An arrow head at tip pointing along the unit direction d.
void Head(Painter& p, Vec2 tip, Vec2 d, float size = 20) {
  // The normal n spreads the base to 1.5 times the head's length. For tip (88, 30), direction (1,
  // 0) and size 18, the base corners are (70, 43.5) and (70, 16.5). The direction is not
  // normalised, so a longer vector gives a larger head.
  const Vec2 n{-d.y, d.x};
  const Vec2 back = tip - d * size;
  p.FillPolygon({tip, back + n * (size * 0.75f), back - n * (size * 0.75f)}, kWhite);
}

// All coordinates are pixels on a 96 by 96 canvas with y growing downwards, and c is its centre.
// They do not scale with kIconSize, so changing that constant means redrawing every icon.
void PaintIcon(Icon icon, Painter& p) {
  const Vec2 c{48, 48};
  switch (icon) {
    case Icon::Pause:
      p.FillRoundedRect({26, 20, 15, 56}, 5, kWhite);
      p.FillRoundedRect({55, 20, 15, 56}, 5, kWhite);
      break;
    case Icon::Play:
      p.FillPolygon({{32, 18}, {78, 48}, {32, 78}}, kWhite);
      break;
    case Icon::Home:
      Polyline(p, {{14, 48}, {48, 18}, {82, 48}});
      Polyline(p, {{24, 42}, {24, 80}, {72, 80}, {72, 42}});
      p.FillRoundedRect({40, 54, 16, 26}, 3, kWhite);
      break;
    case Icon::Restart: {
      // The arc covers 0.8 of a turn, and the gap left open is where the arrow head, placed at the
      // starting end, stands clear.
      Arc(p, c, 28, 0.08f, 0.88f);
      const Vec2 tip = OnCircle(c, 28, 0.08f);
      Head(p, tip + Vec2{7, 0}, {1, 0.15f}, 20);
      break;
    }
    case Icon::Sound:
      p.FillPolygon({{14, 38}, {28, 38}, {46, 20}, {46, 76}, {28, 58}, {14, 58}}, kWhite);
      Arc(p, {46, 48}, 16, 0.12f, 0.38f, 8);
      Arc(p, {46, 48}, 30, 0.12f, 0.38f, 8);
      break;
    case Icon::Music:
      p.FillCircle({30, 72}, 11, kWhite);
      p.FillCircle({70, 64}, 11, kWhite);
      p.Line({39, 72}, {39, 24}, W, kWhite);
      p.Line({79, 64}, {79, 16}, W, kWhite);
      p.Line({39, 24}, {79, 16}, W + 3, kWhite);
      break;
    case Icon::Trophy:
      p.FillPolygon({{26, 14}, {70, 14}, {66, 44}, {58, 54}, {38, 54}, {30, 44}}, kWhite);
      Arc(p, {26, 30}, 12, 0.5f, 1.0f, 7);
      Arc(p, {70, 30}, 12, 0.0f, 0.5f, 7);
      p.FillRoundedRect({42, 54, 12, 16}, 2, kWhite);
      p.FillRoundedRect({28, 70, 40, 12}, 4, kWhite);
      break;
    case Icon::Cart:
      Polyline(p, {{8, 18}, {22, 18}, {32, 62}, {76, 62}});
      Polyline(p, {{26, 30}, {86, 30}, {78, 52}, {30, 52}});
      p.FillCircle({36, 78}, 8, kWhite);
      p.FillCircle({72, 78}, 8, kWhite);
      break;
    case Icon::Gear:
      // Eight short, thick spokes an eighth of a turn apart form the teeth, and the ring drawn
      // afterwards joins them and leaves the middle open.
      for (int i = 0; i < 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        p.Line(OnCircle(c, 24, t), OnCircle(c, 36, t), 14, kWhite);
      }
      p.StrokeCircle(c, 30, 13, kWhite);
      break;
    case Icon::Rotate: {
      // The arc crosses the full turn and ends at 1.30, the same point as 0.30, which is where the
      // arrow head is placed.
      Arc(p, c, 30, 0.62f, 1.30f);
      Head(p, OnCircle(c, 30, 0.30f) + Vec2{-2, 8}, {-0.2f, 1}, 20);
      p.FillRoundedRect({38, 38, 20, 20}, 4, kWhite);
      break;
    }
    case Icon::Shuffle:
      Polyline(p, {{12, 30}, {30, 30}, {58, 66}, {72, 66}});
      Polyline(p, {{12, 66}, {30, 66}, {58, 30}, {72, 30}});
      // The heads reach back to x = 70 while the lines end at 72, so the small overlap hides the
      // joint.
      Head(p, {88, 30}, {1, 0}, 18);
      Head(p, {88, 66}, {1, 0}, 18);
      break;
    case Icon::Eraser:
      p.FillPolygon({{50, 14}, {84, 48}, {58, 74}, {24, 40}}, kWhite);
      // The outline starts and ends on two corners of the filled block, (24, 40) and (58, 74), so
      // the two halves meet without a seam.
      Polyline(p, {{24, 40}, {10, 54}, {30, 74}, {58, 74}}, 8);
      p.Line({40, 82}, {86, 82}, 7, kWhite);
      break;
    case Icon::Close:
      p.Line({26, 26}, {70, 70}, W + 3, kWhite);
      p.Line({70, 26}, {26, 70}, W + 3, kWhite);
      break;
    case Icon::Modes:
      p.FillRoundedRect({16, 16, 28, 28}, 6, kWhite);
      p.FillRoundedRect({52, 16, 28, 28}, 6, kWhite);
      p.FillRoundedRect({16, 52, 28, 28}, 6, kWhite);
      p.FillRoundedRect({52, 52, 28, 28}, 6, kWhite);
      break;
    case Icon::Back:
      p.Line({76, 48}, {28, 48}, W + 2, kWhite);
      // This head spans x from 14 to 38 and the shaft stops at 28, so its round end is buried
      // inside the head.
      Head(p, {14, 48}, {-1, 0}, 24);
      break;
  }
}

// These strings become part of the sprite names, so each must be unique: two icons with the same
// key would share one library entry.
const char* IconKey(Icon icon) {
  switch (icon) {
    case Icon::Pause: return "pause";
    case Icon::Play: return "play";
    case Icon::Home: return "home";
    case Icon::Restart: return "restart";
    case Icon::Sound: return "sound";
    case Icon::Music: return "music";
    case Icon::Trophy: return "trophy";
    case Icon::Cart: return "cart";
    case Icon::Gear: return "gear";
    case Icon::Rotate: return "rotate";
    case Icon::Shuffle: return "shuffle";
    case Icon::Eraser: return "eraser";
    case Icon::Close: return "close";
    case Icon::Modes: return "modes";
    case Icon::Back: return "back";
  }
  // Reached only by a value with no case above. A new icon left out of the switch would take the
  // close icon's name, so add it both here and in PaintIcon.
  return "close";
}
}  // namespace

// Run this before looking up any face or base by name. Icons are not painted here and do not
// depend on it.
void KitArt::Register() {
  // Faces are white with a soft top-to-bottom shade and a light upper rim, so any tint reads as raised.
  Paint(kPillFace, 256, 128, 64, [](Painter& p) {
    // The radius is half the height, giving semicircular ends, and it equals the nine-slice border
    // of 64. Stretching a button therefore widens only the middle 128 pixels and keeps the ends
    // round.
    p.FillRoundedRect({0, 0, 256, 128}, 64, Color::Hex(0xffffff), Color::Hex(0xd6d9e6));
    p.StrokeRoundedRect({0, 0, 256, 128}, 64, 4, Color::Hex(0xffffff, 0.9f), Color::Hex(0xffffff, 0.0f));
  });
  Paint(kPillBase, 256, 128, 64, [](Painter& p) { p.FillRoundedRect({0, 0, 256, 128}, 64, kWhite); });
  Paint(kCircleFace, 160, 160, 0, [](Painter& p) {
    p.FillRoundedRect({1, 1, 158, 158}, 79, Color::Hex(0xffffff), Color::Hex(0xd6d9e6));
    p.StrokeRoundedRect({1, 1, 158, 158}, 79, 4, Color::Hex(0xffffff, 0.9f), Color::Hex(0xffffff, 0.0f));
  });
  // Same centre and radius as the circle face, so the two outlines match when one is laid over the
  // other.
  Paint(kCircleBase, 160, 160, 0, [](Painter& p) { p.FillCircle({80, 80}, 79, kWhite); });
}

std::string KitArt::IconName(Icon icon) { return std::string("kit_icon_") + IconKey(icon); }

const Engine::Sprite* KitArt::IconSprite(Icon icon) {
  const std::string name = IconName(icon);
  // The icon is captured by value, so the painting function does not depend on this call's
  // parameter.
  Paint(name, kIconSize, kIconSize, 0, [icon](Painter& p) { PaintIcon(icon, p); });
  return Engine::SpriteLibrary::Find(name);
}

}  // namespace Scenes
