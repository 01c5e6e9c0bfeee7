#include "scenes/chest_art.h"

#include <cmath>
#include <numbers>

#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"

namespace Scenes {
namespace {
using Engine::Color;
constexpr float S = ChestArt::kSize / 96.0f;  // drawn on a 96-unit grid, scaled to the picture

Engine::Rect R(float x, float y, float w, float h) { return {x * S, y * S, w * S, h * S}; }
Engine::Vec2 P(float x, float y) { return {x * S, y * S}; }

const Color kGold = Color::Hex(0xf5c542);
const Color kGoldLight = Color::Hex(0xffd966);
const Color kGoldDeep = Color::Hex(0xd9a520);
const Color kBand = Color::Hex(0xb8860b);
const Color kWood = Color::Hex(0x7a4a12);
const Color kWoodDark = Color::Hex(0x55320a);
const Color kLock = Color::Hex(0x7a5200);

void Paint(const char* name, int w, int h, void (*draw)(Engine::Painter&)) {
  if (Engine::SpriteLibrary::Find(name)) return;
  Engine::SpriteLibrary::AddPainted(name, w, h, [draw](SDL_Surface* s) {
    Engine::Painter p(s);
    p.Clear({0, 0, 0, 0});
    draw(p);
  });
}

// The body: wood between gold corner bands, a gold rim, the lock plate in the middle.
void Body(Engine::Painter& p) {
  p.Shadow(R(10, 46, 76, 42), 8 * S, 6 * S, {0, 0, 0, 0.35f});
  p.FillRoundedRect(R(10, 46, 76, 40), 6 * S, kWood, kWoodDark);
  p.FillRoundedRect(R(10, 46, 12, 40), 4 * S, kGold, kGoldDeep);
  p.FillRoundedRect(R(74, 46, 12, 40), 4 * S, kGold, kGoldDeep);
  p.FillRoundedRect(R(10, 46, 76, 6), 3 * S, kGoldLight, kGold);
  p.FillRoundedRect(R(10, 80, 76, 6), 3 * S, kGold, kBand);
  p.StrokeRoundedRect(R(10, 46, 76, 40), 6 * S, 1.5f * S, {1, 1, 1, 0.3f}, {0, 0, 0, 0.3f});
}

void Lock(Engine::Painter& p, float y) {
  p.FillRoundedRect(R(40, y, 16, 18), 4 * S, kGoldLight, kGoldDeep);
  p.FillCircle(P(48, y + 7), 2.6f * S, kLock);
  p.Line(P(48, y + 8), P(48, y + 13), 2.2f * S, kLock);
}

void Closed(Engine::Painter& p) {
  Body(p);
  // The domed lid, shut on the body.
  p.FillRoundedRect(R(8, 22, 80, 30), 14 * S, kWood, kWoodDark);
  p.FillRoundedRect(R(8, 22, 12, 30), 6 * S, kGoldLight, kGold);
  p.FillRoundedRect(R(76, 22, 12, 30), 6 * S, kGoldLight, kGold);
  p.FillRoundedRect(R(8, 44, 80, 7), 3 * S, kGold, kBand);
  p.StrokeRoundedRect(R(8, 22, 80, 30), 14 * S, 1.5f * S, {1, 1, 1, 0.35f}, {0, 0, 0, 0.25f});
  Lock(p, 40);
}

void Open(Engine::Painter& p) {
  // Light rising out of the chest, behind the lid.
  for (int i = 0; i < 5; ++i) p.FillCircle(P(48, 44), (30 - 5 * i) * S, Color::Hex(0xfff2b0, 0.07f + 0.05f * i));
  // The lid thrown back: its inside shows, dark, above the body.
  p.FillRoundedRect(R(12, 6, 72, 26), 10 * S, kWoodDark, kWood);
  p.FillRoundedRect(R(12, 6, 10, 26), 5 * S, kGold, kGoldDeep);
  p.FillRoundedRect(R(74, 6, 10, 26), 5 * S, kGold, kGoldDeep);
  p.FillRoundedRect(R(12, 28, 72, 6), 3 * S, kGoldLight, kGold);
  // Coins heaped in the open chest.
  const float coins[][2] = {{26, 44}, {38, 40}, {50, 42}, {62, 40}, {72, 45}, {32, 48}, {46, 47}, {58, 48}};
  for (const auto& c : coins) {
    p.FillCircle(P(c[0], c[1]), 7 * S, kGoldDeep);
    p.FillCircle(P(c[0] - 0.6f, c[1] - 0.8f), 5.6f * S, kGoldLight);
    p.FillCircle(P(c[0] - 2, c[1] - 2), 1.6f * S, {1, 1, 1, 0.8f});
  }
  Body(p);
  Lock(p, 50);
  // Sparkles over the heap.
  const float sparks[][3] = {{22, 30, 4}, {70, 26, 5}, {50, 18, 3.5f}};
  for (const auto& s : sparks) {
    p.Line(P(s[0] - s[2], s[1]), P(s[0] + s[2], s[1]), 1.4f * S, {1, 1, 1, 0.95f});
    p.Line(P(s[0], s[1] - s[2]), P(s[0], s[1] + s[2]), 1.4f * S, {1, 1, 1, 0.95f});
  }
}

// A slanted band of light that fades out to both sides.
void Shine(Engine::Painter& p) {
  for (int i = 0; i < 6; ++i) {
    const float half = (6 - i) * 2.0f;
    p.FillPolygon({P(40 - half, 96), P(40 + half, 96), P(56 + half, 0), P(56 - half, 0)}, {1, 1, 1, 0.07f});
  }
}

// A warm glow with twelve soft rays, the halo of a reward.
void Rays(Engine::Painter& p) {
  const Engine::Vec2 c = P(48, 48);
  for (int k = 0; k < 12; ++k) {
    const float a = static_cast<float>(k) * std::numbers::pi_v<float> / 6;
    const float b = a + 0.16f;
    const float r = 47 * S;
    p.FillPolygon({c, {c.x + r * std::cos(a), c.y + r * std::sin(a)}, {c.x + r * std::cos(b), c.y + r * std::sin(b)}},
                  Color::Hex(0xffe08a, 0.16f));
  }
  for (int i = 0; i < 6; ++i) p.FillCircle(c, (34 - 5 * i) * S, Color::Hex(0xffd966, 0.06f + 0.025f * i));
}
}  // namespace

void ChestArt::Register() {
  Paint(kClosed, kSize, kSize, &Closed);
  Paint(kOpen, kSize, kSize, &Open);
  Paint(kShine, kSize, kSize, &Shine);
  Paint(kRays, kSize, kSize, &Rays);
}

const Engine::Sprite* ChestArt::Find(const char* name) {
  Register();
  return Engine::SpriteLibrary::Find(name);
}

}  // namespace Scenes
