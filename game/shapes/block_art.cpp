#include "game/shapes/block_art.h"

#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "game/foundation/access_settings.h"
#include "game/foundation/palette.h"
#include "game/shapes/block_marks.h"

namespace Project::Game {
namespace {
using Engine::Color;

constexpr float kRadius = 14.0f;
constexpr float kEdge = 6.0f;

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// A raised tile: a body lit from above, a light top edge and a darker bottom edge.
void PaintTile(SDL_Surface* surface, Color base, float contrast) {
  Engine::Painter p(surface);
  p.Clear({0, 0, 0, 0});
  const Engine::Rect r = p.Bounds();
  const Color white{1, 1, 1, 1}, black{0, 0, 0, 1};
  p.FillRoundedRect(r, kRadius, Mix(base, white, 0.12f * contrast), Mix(base, black, 0.10f * contrast));
  p.StrokeRoundedRect(r, kRadius, kEdge, Mix(base, white, 0.45f * contrast), Mix(base, black, 0.40f * contrast));
  // A soft sheen across the upper half keeps the tile from looking flat.
  Engine::Rect sheen{r.x + kEdge + 4, r.y + kEdge + 2, r.w - 2 * (kEdge + 4), r.h * 0.32f};
  p.FillRoundedRect(sheen, kRadius / 2, {1, 1, 1, 0.22f * contrast}, {1, 1, 1, 0.0f});
}

// The broken look: a pale tile with a bright rim, so a line about to clear stands out.
void PaintBroken(SDL_Surface* surface) {
  Engine::Painter p(surface);
  p.Clear({0, 0, 0, 0});
  const Engine::Rect r = p.Bounds();
  p.FillRoundedRect(r, kRadius, Color::Hex(0xdfe6ff), Color::Hex(0x9fb4f5));
  p.StrokeRoundedRect(r, kRadius, kEdge, Color{1, 1, 1, 1}, Color::Hex(0xeef2ff));
}

// With the colour-blind marks on, each picture also carries its colour's mark; a repaint follows the setting.
void Add(const char* name, std::function<void(SDL_Surface*)> paint) {
  if (Engine::SpriteLibrary::Find(name)) return;
  auto marked = [name, paint = std::move(paint)](SDL_Surface* s) {
    paint(s);
    if (const auto mark = BlockMarks::For(name); mark && AccessSettings::Marks()) BlockMarks::Paint(s, *mark);
  };
  if (!Engine::SpriteLibrary::AddPainted(name, BlockArt::kSize, BlockArt::kSize, std::move(marked)))
    Engine::LogError(std::string("Could not paint the block sprite ") + name);
}
}  // namespace

void BlockArt::Register() {
  Add(kRuby, [](SDL_Surface* s) { PaintTile(s, Palette::kRuby, 1.0f); });
  Add(kEmerald, [](SDL_Surface* s) { PaintTile(s, Color::Hex(0x2fbf71), 1.0f); });
  Add(kSapphire, [](SDL_Surface* s) { PaintTile(s, Color::Hex(0x3d8bfd), 1.0f); });
  Add(kBlocked, [](SDL_Surface* s) { PaintTile(s, Color::Hex(0x6b7091), 0.5f); });
  Add(kBroken, PaintBroken);
}

}  // namespace Project::Game
