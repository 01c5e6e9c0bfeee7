#include "game/board/board_art.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>

#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"

namespace Project::Game {
namespace {
constexpr float kSide = static_cast<float>(BoardArt::kTileSize);
constexpr float kBoard = kSide * BoardArt::kTilesPerRow;  // the whole picture, in pixels
constexpr float kRadius = 10.0f;
constexpr float kPi = 3.14159265f;

// Brightness of the board picture at a point: a soft glow in the middle, a faint diagonal band of
// light and a quilted ripple whose period does not match the tiles, so neighbouring cells differ.
float Brightness(float bx, float by) {
  const float cx = bx - kBoard / 2, cy = by - kBoard / 2;
  const float glow = 0.05f * (1.0f - std::sqrt(cx * cx + cy * cy) / (kBoard * 0.7071f));
  const float bandOffset = (bx - 0.6f * by - 0.25f * kBoard) / (0.23f * kBoard);
  const float band = 0.04f * std::exp(-bandOffset * bandOffset);
  const float quilt = 0.018f * std::cos(2 * kPi * (bx + by) / 136.0f) * std::cos(2 * kPi * (bx - by) / 136.0f);
  return 0.985f + glow + band + quilt;
}

// Small deterministic hash, so the stars sit in the same places on every run.
std::uint32_t Hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  return x ^ (x >> 16);
}

// Recolours every painted pixel with the board shade of its place, keeping its coverage (alpha).
void Shade(SDL_Surface* s, float originX, float originY, bool patterned) {
  const Engine::Color base = BoardArt::kEmptyCell;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const std::uint32_t alpha = row[x] >> 24;
      if (alpha == 0) continue;
      const float k = patterned ? Brightness(originX + static_cast<float>(x) + 0.5f, originY + static_cast<float>(y) + 0.5f) : 1.0f;
      auto channel = [k](float c) { return static_cast<std::uint32_t>(std::lround(std::fmin(1.0f, c * k) * 255.0f)); };
      row[x] = alpha << 24 | channel(base.r) << 16 | channel(base.g) << 8 | channel(base.b);
    }
  }
}

void Stars(Engine::Painter& p, int picture) {
  for (std::uint32_t i = 0; i < 2; ++i) {
    const std::uint32_t h = Hash(static_cast<std::uint32_t>(picture) * 7919U + i);
    if ((h & 3U) != 0) continue;  // about one star in every two tiles
    const float x = 16.0f + static_cast<float>((h >> 4) % 64);
    const float y = 16.0f + static_cast<float>((h >> 12) % 64);
    const float alpha = 0.14f + 0.02f * static_cast<float>((h >> 20) % 6);
    p.FillCircle({x, y}, 1.3f + 0.3f * static_cast<float>((h >> 24) % 3), {0.85f, 0.9f, 1.0f, alpha});
  }
}

// One cell tile: the rounded cell, the picture's shade at that place, stars, and the faint inner edge.
void PaintTile(SDL_Surface* s, int picture, bool patterned) {
  Engine::Painter p(s);
  const Engine::Rect cell{0, 0, kSide, kSide};
  p.FillRoundedRect(cell, kRadius, {1, 1, 1, 1});
  const int index = picture - 1;
  Shade(s, static_cast<float>(index % BoardArt::kTilesPerRow) * kSide,
        static_cast<float>(index / BoardArt::kTilesPerRow) * kSide, patterned);
  if (patterned) Stars(p, picture);
  p.StrokeRoundedRect(cell, kRadius, 2.0f, {1, 1, 1, 0.07f}, {0, 0, 0, 0.16f});
}
// The grey cover: the blocked grey at lower contrast, a little lighter at the top.
void PaintCover(SDL_Surface* s) {
  Engine::Painter p(s);
  const Engine::Rect cell{0, 0, kSide, kSide};
  p.FillRoundedRect(cell, kRadius, Engine::Color::Hex(0x72779a, 0.92f), Engine::Color::Hex(0x5d6283, 0.92f));
  p.StrokeRoundedRect(cell, kRadius, 2.0f, {1, 1, 1, 0.10f}, {0, 0, 0, 0.18f});
}

// A small gold chest: body, lid, band and lock, in the gold kept for rewards.
void PaintChest(SDL_Surface* s) {
  Engine::Painter p(s);
  const Engine::Color gold = Engine::Color::Hex(0xf5c542), dark = Engine::Color::Hex(0xb8860b);
  p.Shadow({14, 30, 68, 50}, 8, 6, {0, 0, 0, 0.35f});
  p.FillRoundedRect({14, 40, 68, 40}, 6, gold, Engine::Color::Hex(0xd9a520));
  p.FillRoundedRect({12, 22, 72, 22}, 9, Engine::Color::Hex(0xffd966), gold);
  p.FillRoundedRect({12, 41, 72, 5}, 2, dark);
  p.FillRoundedRect({41, 36, 14, 18}, 4, Engine::Color::Hex(0x7a5200));
  p.FillCircle({48, 45}, 3, gold);
  p.StrokeRoundedRect({12, 22, 72, 58}, 9, 2.0f, {1, 1, 1, 0.35f}, {0, 0, 0, 0.25f});
}
}  // namespace

std::string BoardArt::TileName(int picture) { return kTilePrefix + std::to_string(picture); }

Engine::SpriteAtlas BoardArt::Atlas() { return Engine::SpriteAtlas("board"); }

void BoardArt::Register() {
  if (Engine::SpriteLibrary::Find(TileName(kTileCount)) && Engine::SpriteLibrary::Find(kPlainTile) &&
      Engine::SpriteLibrary::Find(kCoverTile) && Engine::SpriteLibrary::Find(kRewardChest))
    return;
  for (int picture = 1; picture <= kTileCount; ++picture)
    Engine::SpriteLibrary::AddPainted(TileName(picture), kTileSize, kTileSize,
                                      [picture](SDL_Surface* s) { PaintTile(s, picture, true); });
  Engine::SpriteLibrary::AddPainted(kPlainTile, kTileSize, kTileSize,
                                    [](SDL_Surface* s) { PaintTile(s, 1, false); });
  Engine::SpriteLibrary::AddPainted(kCoverTile, kTileSize, kTileSize, PaintCover);
  Engine::SpriteLibrary::AddPainted(kRewardChest, kTileSize, kTileSize, PaintChest);
}

}  // namespace Project::Game
