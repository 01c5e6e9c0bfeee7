#include "game/board/board_art.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "game/foundation/palette.h"

namespace Project::Game {
namespace {
constexpr float kSide = static_cast<float>(BoardArt::kTileSize);
constexpr float kBoard = kSide * BoardArt::kTilesPerRow;  // the whole picture, in pixels
constexpr float kRadius = 10.0f;

// Brightness of the board picture along one row of pixel centres, from (x0 + 0.5, y + 0.5) rightwards:
// a soft glow in the middle, a faint diagonal band of light and a quilted ripple whose period does not
// match the tiles, so neighbouring cells differ. Per pixel with exp and cos this was most of the
// start-up, so the band's exponential is stepped along the row and the ripple's cosines come from a
// table (pixel centres lie on whole steps of both diagonals).
constexpr int kQuiltPeriod = 136;

// cos(2 pi n / period) for n up to a period plus a board row, so a row reads its cosines without wrapping.
const std::array<float, kQuiltPeriod + static_cast<int>(kBoard)>& QuiltCosines() {
  static const auto table = [] {
    std::array<float, kQuiltPeriod + static_cast<int>(kBoard)> t{};
    for (std::size_t n = 0; n < t.size(); ++n)
      t[n] = static_cast<float>(std::cos(2 * std::numbers::pi * static_cast<double>(n) / kQuiltPeriod));
    return t;
  }();
  return table;
}

std::size_t QuiltIndex(int n) { return static_cast<std::size_t>((n % kQuiltPeriod + kQuiltPeriod) % kQuiltPeriod); }

// Fills out (at most a board row long) for the row of pixel centres from (x0 + 0.5, y + 0.5) rightwards.
void BrightnessRow(int x0, int y, std::span<float> out) {
  // The band is 0.04 exp(-u^2), u = (bx - 0.6 by - 0.25 board) / (0.23 board), and u grows by `step` a
  // pixel: exp(-(u + step)^2) = exp(-u^2) exp(-2 u step - step^2), a factor that shrinks by exp(-2 step^2).
  const float by = static_cast<float>(y) + 0.5f, cy = by - kBoard / 2;
  const double step = 1.0 / (0.23 * kBoard), u = (x0 + 0.5 - 0.6 * by - 0.25 * kBoard) * step;
  const double shrink = std::exp(-2 * step * step);
  double band = std::exp(-u * u), factor = std::exp(-(2 * u * step + step * step));
  for (float& k : out) {
    k = 0.04f * static_cast<float>(band);
    band *= factor;
    factor *= shrink;
  }
  const float* sums = QuiltCosines().data() + QuiltIndex(x0 + y + 1);  // along bx + by
  const float* differences = QuiltCosines().data() + QuiltIndex(x0 - y);  // along bx - by
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float cx = static_cast<float>(x0 + static_cast<int>(i)) + 0.5f - kBoard / 2;
    const float glow = 0.05f * (1.0f - std::sqrt(cx * cx + cy * cy) / (kBoard * 0.7071f));
    out[i] = 0.985f + glow + out[i] + 0.018f * sums[i] * differences[i];
  }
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
void Shade(SDL_Surface* s, int originX, int originY, bool patterned) {
  const Engine::Color base = BoardArt::kEmptyCell;
  std::vector<float> brightness(static_cast<std::size_t>(s->w), 1.0f);
  // min(1, c k) in 0..255, rounded; clamped after rounding, so the loop has no branch and runs several
  // pixels at once.
  auto channel = [](float c, float k) {
    return static_cast<std::uint32_t>(std::min(static_cast<int>(c * k * 255.0f + 0.5f), 255));
  };
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch);
    if (patterned) BrightnessRow(originX, originY + y, brightness);
    // A bare pixel keeps its colour: masked rather than skipped, again for several pixels at once.
    for (std::size_t x = 0; x < brightness.size(); ++x) {
      const std::uint32_t alpha = row[x] >> 24, bare = 0u - static_cast<std::uint32_t>(alpha == 0);
      const float k = brightness[x];
      const std::uint32_t shaded = alpha << 24 | channel(base.r, k) << 16 | channel(base.g, k) << 8 | channel(base.b, k);
      row[x] = (row[x] & bare) | (shaded & ~bare);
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
  Shade(s, index % BoardArt::kTilesPerRow * BoardArt::kTileSize, index / BoardArt::kTilesPerRow * BoardArt::kTileSize,
        patterned);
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
  const Engine::Color gold = Palette::kGold, dark = Palette::kGoldDark;
  p.Shadow({14, 30, 68, 50}, 8, 6, {0, 0, 0, 0.35f});
  p.FillRoundedRect({14, 40, 68, 40}, 6, gold, Palette::kGoldShade);
  p.FillRoundedRect({12, 22, 72, 22}, 9, Engine::Color::Hex(0xffd966), gold);
  p.FillRoundedRect({12, 41, 72, 5}, 2, dark);
  p.FillRoundedRect({41, 36, 14, 18}, 4, Engine::Color::Hex(0x7a5200));
  p.FillCircle({48, 45}, 3, gold);
  p.StrokeRoundedRect({12, 22, 72, 58}, 9, 2.0f, {1, 1, 1, 0.35f}, {0, 0, 0, 0.25f});
}

// A bomb: a dark round body with a soft rim and a glint, a metal cap, a curled fuse and an amber spark,
// so that it reads as a bomb at a glance and keeps room in its middle for the counter.
void PaintBomb(SDL_Surface* s) {
  Engine::Painter p(s);
  const Engine::Vec2 body{48 + BoardArt::kBombBodyShift, 48 + BoardArt::kBombBodyDrop};
  const float r = 36;
  p.FillCircle({body.x + 2, body.y + 3}, r, {0, 0, 0, 0.35f});
  p.FillCircle(body, r, Engine::Color::Hex(0x2a2f4f));
  p.FillCircle({body.x - 3, body.y - 3}, r - 5, Engine::Color::Hex(0x1b1e33));
  p.StrokeCircle(body, r - 1, 2.0f, Engine::Color::Hex(0x8a90b4, 0.9f));
  p.FillCircle({body.x - 17, body.y - 17}, 6, {1, 1, 1, 0.2f});
  p.FillCircle({body.x - 20, body.y - 20}, 2.5f, {1, 1, 1, 0.45f});
  // The cap sits on the body's upper right, the fuse curls up out of it.
  p.Line({66, 31}, {73, 24}, 11, Engine::Color::Hex(0x8a90b4));
  p.Line({67, 30}, {72, 25}, 5, Engine::Color::Hex(0xb9bedb));
  const std::vector<Engine::Vec2> fuse{{73, 24}, {76, 18}, {80, 14}, {84, 12}};
  for (std::size_t i = 0; i + 1 < fuse.size(); ++i) p.Line(fuse[i], fuse[i + 1], 3, Engine::Color::Hex(0xd9c7a0));
  const Engine::Vec2 spark{85, 11};
  const Engine::Color amber = Engine::Color::Hex(0xf5a524);
  for (int k = 0; k < 8; ++k) {
    const float a = static_cast<float>(k) * std::numbers::pi_v<float> / 4;
    const float len = k % 2 == 0 ? 9.0f : 6.0f;
    p.Line(spark, {spark.x + len * std::cos(a), spark.y + len * std::sin(a)}, 2, amber);
  }
  p.FillCircle(spark, 4, Engine::Color::Hex(0xffd966));
  p.FillCircle(spark, 2, {1, 1, 1, 1});
}
}  // namespace

std::string BoardArt::TileName(int picture) { return kTilePrefix + std::to_string(picture); }

Engine::SpriteAtlas BoardArt::Atlas() { return Engine::SpriteAtlas("board"); }

void BoardArt::Register() {
  if (Engine::SpriteLibrary::Find(TileName(kTileCount)) && Engine::SpriteLibrary::Find(kPlainTile) &&
      Engine::SpriteLibrary::Find(kCoverTile) && Engine::SpriteLibrary::Find(kRewardChest) &&
      Engine::SpriteLibrary::Find(kBombTile))
    return;
  for (int picture = 1; picture <= kTileCount; ++picture)
    Engine::SpriteLibrary::AddPainted(TileName(picture), kTileSize, kTileSize,
                                      [picture](SDL_Surface* s) { PaintTile(s, picture, true); });
  Engine::SpriteLibrary::AddPainted(kPlainTile, kTileSize, kTileSize,
                                    [](SDL_Surface* s) { PaintTile(s, 1, false); });
  Engine::SpriteLibrary::AddPainted(kCoverTile, kTileSize, kTileSize, PaintCover);
  Engine::SpriteLibrary::AddPainted(kRewardChest, kTileSize, kTileSize, PaintChest);
  Engine::SpriteLibrary::AddPainted(kBombTile, kTileSize, kTileSize, PaintBomb);
}

}  // namespace Project::Game
