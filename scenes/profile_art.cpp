#include "scenes/profile_art.h"

#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "game/foundation/palette.h"
#include "scenes/art_paint.h"
#include "scenes/kit_art.h"

namespace Scenes {
namespace {
using Engine::Color;
using Engine::Painter;
using Engine::Vec2;
using Project::Game::Palette;

struct Tier {
  const char* name;
  std::int32_t minScore, maxScore;
  unsigned colour, light;
};
// Bounds suit this game's scores: a first game reaches the second rank, a good evening's play the
// middle, and the top rank asks for scores that only long, careful games reach.
constexpr Tier kTiers[ProfileArt::kRanks] = {
    {"Pebble", 0, 1000, 0x8a90b0, 0xc3c8e4},      {"Brick", 1000, 2500, 0xc07a3a, 0xf0b27a},
    {"Builder", 2500, 5000, 0xb8c2d8, 0xffffff},   {"Stacker", 5000, 10000, Palette::kGoldRgb, 0xfff0b8},
    {"Crafter", 10000, 20000, 0x2fbf71, 0x9ff0c4}, {"Architect", 20000, 40000, 0x3d8bfd, 0xa8ccff},
    {"Engineer", 40000, 70000, 0xe0445a, 0xff9aa8}, {"Master", 70000, 120000, 0x9b5de5, 0xd4b8ff},
    {"Grandmaster", 120000, 200000, 0x4dd0e1, 0xe0fbff}, {"Legend", 200000, 300000, 0xffb300, 0xfff6d0},
};

std::string FrameName(int i) { return "profile_rank_frame_" + std::to_string(i); }
std::string EmblemName(int i) { return "profile_rank_emblem_" + std::to_string(i); }

void Paint(const std::string& name, int w, int h, void (*draw)(Painter&, int), int i) {
  ArtPaint::Sprite(name, w, h, 0, [draw, i](Painter& p) { draw(p, i); });
}

// A ring around the avatar (the middle stays clear), with one stud per rank and a crown from Master up.
void DrawFrame(Painter& p, int i) {
  const Tier& t = kTiers[i];
  const Vec2 c{100, 104};
  p.StrokeCircle(c, 92, 16, Color::Hex(t.colour));
  p.StrokeCircle(c, 92, 4, Color::Hex(t.light, 0.9f));
  p.StrokeCircle(c, 78, 3, Color::Hex(0x000000, 0.35f));
  const int studs = i + 1;
  for (int s = 0; s < studs; ++s) {
    const float turn = 0.5f + (static_cast<float>(s) - (studs - 1) / 2.0f) * 0.07f;  // along the bottom
    const Vec2 at = ArtPaint::OnCircle(c, 85, turn);
    p.FillCircle(at, 7, Color::Hex(t.light));
    p.FillCircle(at, 4, Color::Hex(t.colour));
  }
  if (i >= 7) {
    const Color gold = Palette::kGold;
    p.FillPolygon({{70, 22}, {74, 2}, {87, 14}, {100, 0}, {113, 14}, {126, 2}, {130, 22}}, gold);
    p.FillRoundedRect({70, 18, 60, 9}, 3, Palette::kGoldShade);
  }
}

// A shield in the rank's colour with chevrons for the step inside each group of three, a star from
// the fourth rank, a second star from the seventh and a crown on the last.
void DrawEmblem(Painter& p, int i) {
  const Tier& t = kTiers[i];
  const std::vector<Vec2> outer{{16, 14}, {144, 14}, {144, 80}, {80, 152}, {16, 80}};
  const std::vector<Vec2> inner{{26, 24}, {134, 24}, {134, 78}, {80, 139}, {26, 78}};
  p.FillPolygon(outer, Color::Hex(t.light));
  p.FillPolygon(inner, Color::Hex(t.colour));
  p.FillPolygon({{26, 24}, {134, 24}, {134, 44}, {26, 60}}, Color::Hex(0xffffff, 0.18f));
  const Color ink = Color::Hex(0xffffff, 0.95f);
  const int chevrons = i == 9 ? 3 : i % 3 + 1;
  for (int k = 0; k < chevrons; ++k) {
    const float y = 118 - 18.0f * static_cast<float>(k);
    p.Line({46, y - 16}, {80, y}, 9, ink);
    p.Line({80, y}, {114, y - 16}, 9, ink);
  }
  if (i >= 3 && i < 6) p.FillPolygon(ArtPaint::Star({80, 50}, 20, 8), ink);
  if (i >= 6) {
    p.FillPolygon(ArtPaint::Star({58, 50}, 16, 6.5f), ink);
    p.FillPolygon(ArtPaint::Star({102, 50}, 16, 6.5f), ink);
  }
  if (i == 9) p.FillPolygon({{52, 20}, {56, 3}, {68, 13}, {80, 1}, {92, 13}, {104, 3}, {108, 20}}, ink);
}

void DrawGlint(Painter& p, int) {
  // A slanted band, brightest in its middle.
  for (int k = 0; k < 6; ++k) {
    const float half = 22.0f - 3.5f * static_cast<float>(k);
    p.FillPolygon({{40 - half, 40}, {40 + half, 40}, {24 + half, 0}, {24 - half, 0}}, Color::Hex(0xffffff, 0.08f));
  }
}

void DrawPencil(Painter& p, int) {
  const Color white{1, 1, 1, 1};
  p.FillPolygon({{62, 14}, {82, 34}, {36, 80}, {16, 60}}, white);
  p.FillPolygon({{16, 60}, {36, 80}, {10, 86}}, white);
}

void DrawCheck(Painter& p, int) {
  const Color white{1, 1, 1, 1};
  p.Line({18, 50}, {40, 72}, KitArt::kStroke + 3, white);
  p.Line({40, 72}, {80, 26}, KitArt::kStroke + 3, white);
}
}  // namespace

void ProfileArt::Register() {
  for (int i = 0; i < kRanks; ++i) {
    Paint(FrameName(i), 200, 200, &DrawFrame, i);
    Paint(EmblemName(i), 160, 160, &DrawEmblem, i);
  }
  Paint(kGlint, 64, 40, &DrawGlint, 0);
  Paint(kPencil, KitArt::kIconSize, KitArt::kIconSize, &DrawPencil, 0);
  Paint(kCheck, KitArt::kIconSize, KitArt::kIconSize, &DrawCheck, 0);
}

std::vector<Project::Game::LoadDataUser::RankData> ProfileArt::RankLadder() {
  Register();
  std::vector<Project::Game::LoadDataUser::RankData> ladder;
  for (int i = 0; i < kRanks; ++i) {
    const Tier& t = kTiers[i];
    ladder.push_back({t.minScore, t.maxScore, Frame(i), Emblem(i), t.name, i});
  }
  return ladder;
}

const Engine::Sprite* ProfileArt::Frame(int i) { return Engine::SpriteLibrary::Find(FrameName(i)); }
const Engine::Sprite* ProfileArt::Emblem(int i) { return Engine::SpriteLibrary::Find(EmblemName(i)); }

}  // namespace Scenes
