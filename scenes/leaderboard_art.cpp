/*
 * Paints the leaderboard's medals, rank badges, row bars and no-signal picture from simple shapes,
 * and hands the first three groups out as arrays of sprites. Register pairs a sprite name and size
 * with a callback into one drawing routine. The three getters call Register before they look the
 * same names up, so their callers need not register first. The no-signal picture has no getter:
 * whoever finds it by name needs Register to have run. Medal, Badge and Bar take a zero-based
 * index into colour tables whose lengths match the loops in Register.
 */
#include "scenes/leaderboard_art.h"

#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "game/foundation/palette.h"
#include "scenes/art_paint.h"

namespace Scenes {
namespace {
using Engine::Color;
using Engine::Painter;
using Engine::Vec2;
using Project::Game::Palette;

// Indices start at 0, so leaderboard_medal_0 is first place. Register and the getters both build
// their names here, which keeps painting and lookup in step.
std::string MedalName(int i) { return "leaderboard_medal_" + std::to_string(i); }
std::string BadgeName(int i) { return "leaderboard_badge_" + std::to_string(i); }
std::string BarName(int i) { return "leaderboard_bar_" + std::to_string(i); }

template <class Draw>
void Paint(const std::string& name, int w, int h, float border, Draw draw) {
  ArtPaint::Sprite(name, w, h, border, draw);
}

// The numerals 1, 2 and 3 drawn as strokes, centred on c, about 30 pixels tall.
void Numeral(Painter& p, int n, Vec2 c, Color ink) {
  const float w = 7;
  if (n == 1) {
    p.Line({c.x - 6, c.y - 9}, {c.x + 2, c.y - 15}, w, ink);
    p.Line({c.x + 2, c.y - 15}, {c.x + 2, c.y + 15}, w, ink);
  } else if (n == 2) {
    std::vector<Vec2> top;
    // Nine points on an arc of radius 9, with the angle running from -0.22 to 0.33, are joined by
    // eight strokes into the head of the 2; the last point then starts the diagonal.
    for (int k = 0; k <= 8; ++k) top.push_back(ArtPaint::OnCircle({c.x, c.y - 6}, 9, -0.22f + 0.55f * k / 8.0f));
    for (std::size_t k = 1; k < top.size(); ++k) p.Line(top[k - 1], top[k], w, ink);
    p.Line(top.back(), {c.x - 10, c.y + 15}, w, ink);
    p.Line({c.x - 10, c.y + 15}, {c.x + 11, c.y + 15}, w, ink);
  } else {
    // Any n other than 1 or 2 lands here and becomes a 3: two open arcs of radius 8, centred 7.5
    // above and below c, so they meet near the middle and reach 15.5 from it.
    for (float dy : {-7.5f, 7.5f}) {
      Vec2 last = ArtPaint::OnCircle({c.x, c.y + dy}, 8, -0.2f);
      for (int k = 1; k <= 8; ++k) {
        const Vec2 next = ArtPaint::OnCircle({c.x, c.y + dy}, 8, -0.2f + 0.7f * k / 8.0f);
        p.Line(last, next, w, ink);
        last = next;
      }
    }
  }
}

// place is zero-based and indexes three-entry tables, hence place + 1 for the numeral. The ribbon
// goes down first so that the disc covers its lower ends.
void Medal(Painter& p, int place) {
  const unsigned face[3] = {Palette::kGoldRgb, 0xcfd6e6, 0xd08a4e};
  const unsigned rim[3] = {0xb8860b, 0x8d96ad, 0x8f552a};
  const unsigned ribbon[3] = {0xe0445a, 0x3d8bfd, 0x2fbf71};
  p.FillPolygon({{26, 0}, {44, 0}, {56, 40}, {40, 46}}, Color::Hex(ribbon[place]));
  p.FillPolygon({{70, 0}, {52, 0}, {40, 40}, {56, 46}}, Color::Hex(ribbon[place], 0.85f));
  const Vec2 c{48, 60};
  // The rim disc is one unit larger and two lower than the face painted over it: it ends at y 94
  // and the face at 91, which leaves a three-pixel edge at the bottom.
  p.FillCircle({c.x, c.y + 2}, 32, Color::Hex(rim[place]));
  p.FillCircle(c, 31, Color::Hex(face[place]));
  p.StrokeCircle(c, 24, 3, Color::Hex(rim[place], 0.8f));
  p.FillCircle({c.x - 10, c.y - 12}, 7, Color::Hex(0xffffff, 0.35f));
  Numeral(p, place + 1, c, Color::Hex(rim[place]));
}

// Draws in a design's own coordinates onto a surface that many times smaller: the badges are drawn
// on a 200 x 240 grid but shown far smaller, and painting fewer pixels keeps the loading screen short.
struct Scaled {
  Painter& p;
  float s;
  Vec2 At(Vec2 v) const { return {v.x * s, v.y * s}; }
  void FillPolygon(const std::vector<Vec2>& points, Color c) {
    std::vector<Vec2> scaled;
    for (Vec2 v : points) scaled.push_back(At(v));
    p.FillPolygon(scaled, c);
  }
  void FillCircle(Vec2 c, float r, Color color) { p.FillCircle(At(c), r * s, color); }
  void FillRoundedRect(Engine::Rect r, float radius, Color c) {
    p.FillRoundedRect({r.x * s, r.y * s, r.w * s, r.h * s}, radius * s, c);
  }
};

constexpr float kBadgeScale = 0.6f;  // 120 x 144 pixels: about the size the popup shows

// A shield whose metal climbs with the badge: wood, bronze, silver, gold, jewels; stars count the step
// within each colour, laurels from index 5, a crown from 8, rays on the last.
void Badge(Scaled& p, int i) {
  // i must be 0 to 10: both tables have eleven entries, so raising kBadges means extending them
  // too.
  const unsigned metal[11] = {0x9c6b3f, 0xc07a3a, 0xb8c2d8, 0xd9dde8, Palette::kGoldRgb, Palette::kGoldRgb,
                              0x2fbf71, 0x3d8bfd, 0xe0445a, 0x9b5de5, 0xffd54f};
  const unsigned field[11] = {0x5d3a1e, 0x6b3b16, 0x4a5570, 0x3b4866, 0x7a5a10, 0x2b3160,
                              0x145c36, 0x1a3f85, 0x7a1f2d, 0x482a78, 0x2b3160};
  const Color m = Color::Hex(metal[i]), f = Color::Hex(field[i]);
  // Four faint discs of radius 98, 86, 74 and 62 overlap, so the glow grows stronger towards the
  // middle; painted first, it stays behind the shield.
  if (i == 10)
    for (int r = 0; r < 4; ++r) p.FillCircle({100, 124}, 98.0f - 12 * r, Color::Hex(0xfff3b0, 0.12f));
  if (i >= 5) {
    for (int k = 0; k < 6; ++k) {
      // Each pass sets a pair of leaves 22 higher, mirrored about x = 100: a left x of 30 - 2k
      // goes with a right x of 170 + 2k.
      const float y = 200 - 22.0f * k;
      p.FillPolygon({{30.0f - k * 2, y}, {14.0f - k * 2, y - 18}, {26.0f - k, y - 26}}, Color::Hex(0x7cc36a));
      p.FillPolygon({{170.0f + k * 2, y}, {186.0f + k * 2, y - 18}, {174.0f + k, y - 26}}, Color::Hex(0x7cc36a));
    }
  }
  const std::vector<Vec2> outer{{30, 44}, {170, 44}, {170, 130}, {100, 222}, {30, 130}};
  const std::vector<Vec2> inner{{42, 56}, {158, 56}, {158, 127}, {100, 206}, {42, 127}};
  p.FillPolygon(outer, m);
  p.FillPolygon(inner, f);
  p.FillPolygon({{42, 56}, {158, 56}, {158, 80}, {42, 104}}, Color::Hex(0xffffff, 0.10f));
  // Stars sit 36 apart around x = 100. Badge 4 gets 4 % 3 + 1 = 2 stars, at 82 and 118; badge 5
  // gets three, at 64, 100 and 136.
  const int stars = i % 3 + 1;
  for (int s = 0; s < stars; ++s) {
    const float x = 100 + (static_cast<float>(s) - (stars - 1) / 2.0f) * 36;
    p.FillPolygon(ArtPaint::Star({x, 116}, 17, 7), m);
  }
  p.FillRoundedRect({56, 150, 88, 12}, 6, m);
  if (i >= 8) {
    p.FillPolygon({{62, 44}, {58, 10}, {80, 28}, {100, 4}, {120, 28}, {142, 10}, {138, 44}}, Palette::kGold);
    p.FillCircle({100, 20}, 6, Color::Hex(0xe0445a));
  }
}

// The waves of a signal over a dot, struck through corner to corner.
void NoSignal(Painter& p) {
  const Color ink = Palette::kTextDim;
  const Vec2 c{80, 120};
  for (float r : {28.0f, 56.0f, 84.0f}) {
    Vec2 last = ArtPaint::OnCircle(c, r, -0.14f);
    for (int k = 1; k <= 12; ++k) {
      const Vec2 next = ArtPaint::OnCircle(c, r, -0.14f + 0.28f * k / 12.0f);
      p.Line(last, next, 11, ink);
      last = next;
    }
  }
  p.FillCircle(c, 10, ink);
  p.Line({24, 20}, {136, 132}, 12, Color::Hex(0xe0445a));
}

void Bar(Painter& p, int i) {
  const unsigned top[6] = {0x3b4380, 0x353d78, 0x3f3b7e, 0x34427a, 0x3b3a7a, 0x37457c};
  const unsigned bottom[6] = {0x2e3568, 0x2a3163, 0x322e69, 0x293565, 0x2f2e66, 0x2c3867};
  p.FillRoundedRect({0, 0, 128, 64}, 20, Color::Hex(top[i]), Color::Hex(bottom[i]));
  p.StrokeRoundedRect({0, 0, 128, 64}, 20, 2, Color::Hex(0x5a64a8, 0.8f), Color::Hex(0x1c2148, 0.8f));
}
}  // namespace

void LeaderboardArt::Register() {
  for (int i = 0; i < 3; ++i) Paint(MedalName(i), 96, 96, 0, [i](Painter& p) { Medal(p, i); });
  for (int i = 0; i < kBadges; ++i)
    Paint(BadgeName(i), static_cast<int>(200 * kBadgeScale), static_cast<int>(240 * kBadgeScale), 0, [i](Painter& p) {
      Scaled scaled{p, kBadgeScale};
      Badge(scaled, i);
    });
  // The border of 22 is wider than the bar's corner radius of 20, so the rounded corners lie
  // within it.
  for (int i = 0; i < kBars; ++i) Paint(BarName(i), 128, 64, 22, [i](Painter& p) { Bar(p, i); });
  Paint(kNoSignal, 160, 150, 0, [](Painter& p) { NoSignal(p); });
}

std::array<const Engine::Sprite*, 3> LeaderboardArt::Medals() {
  Register();
  return {Engine::SpriteLibrary::Find(MedalName(0)), Engine::SpriteLibrary::Find(MedalName(1)),
          Engine::SpriteLibrary::Find(MedalName(2))};
}

std::array<const Engine::Sprite*, LeaderboardArt::kBadges> LeaderboardArt::Badges() {
  Register();
  std::array<const Engine::Sprite*, kBadges> badges{};
  for (int i = 0; i < kBadges; ++i) badges[static_cast<std::size_t>(i)] = Engine::SpriteLibrary::Find(BadgeName(i));
  return badges;
}

std::array<const Engine::Sprite*, LeaderboardArt::kBars> LeaderboardArt::Bars() {
  Register();
  std::array<const Engine::Sprite*, kBars> bars{};
  for (int i = 0; i < kBars; ++i) bars[static_cast<std::size_t>(i)] = Engine::SpriteLibrary::Find(BarName(i));
  return bars;
}

}  // namespace Scenes
