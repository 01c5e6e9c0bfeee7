#include "scenes/scene_art.h"

#include <cmath>
#include <functional>

#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "game/board/board_art.h"
#include "game/foundation/palette.h"
#include "game/shapes/block_art.h"

namespace Scenes {
namespace {
using Engine::Color;
using Project::Game::Palette;

void Paint(const char* name, int w, int h, float border, std::function<void(SDL_Surface*)> paint) {
  if (Engine::SpriteLibrary::Find(name)) return;
  if (Engine::SpriteLibrary::AddPainted(name, w, h, std::move(paint)) && border > 0)
    Engine::SpriteLibrary::SetBorder(name, border);
}

// The mode clock's bar: a groove a little darker than the panels, a white bar that its image tints,
// with a lighter top edge so that it reads as raised, and a clock face beside it.
void RegisterBar() {
  Paint(SceneArt::kBarTrack, 64, 32, 15, [](SDL_Surface* s) {
    Engine::Painter p(s);
    p.Clear({0, 0, 0, 0});
    p.FillRoundedRect({0, 0, 64, 32}, 16, Color::Hex(0x151936), Color::Hex(0x1f2447));
    p.StrokeRoundedRect({0, 0, 64, 32}, 16, 2, Color::Hex(0x0c0f24, 0.9f), Color::Hex(0x4a5290, 0.6f));
  });
  Paint(SceneArt::kBarFill, SceneArt::kBarFillWidth, SceneArt::kBarFillHeight, 0, [](SDL_Surface* s) {
    Engine::Painter p(s);
    p.Clear({0, 0, 0, 0});
    constexpr float w = SceneArt::kBarFillWidth, h = SceneArt::kBarFillHeight;
    p.FillRoundedRect({0, 0, w, h}, h / 2, Color::Hex(0xffffff), Color::Hex(0xc3c8e4));
    p.FillRoundedRect({h / 2, 3, w - h, 5}, 2.5f, {1, 1, 1, 0.6f});
  });
  Paint(SceneArt::kClockIcon, 64, 64, 0, [](SDL_Surface* s) {
    Engine::Painter p(s);
    p.Clear({0, 0, 0, 0});
    const Color ink = Palette::kText;
    p.FillRoundedRect({26, 2, 12, 8}, 3, ink);
    p.StrokeCircle({32, 36}, 24, 6, ink);
    p.Line({32, 36}, {32, 22}, 6, ink);
    p.Line({32, 36}, {42, 42}, 6, ink);
  });
}

// The parts screens are built from: the panel, the primary pill, the coin and the replay icon.
void RegisterKit() {
  Paint(SceneArt::kPanel, 128, 128, 44, [](SDL_Surface* s) {
    Engine::Painter p(s);
    p.Clear({0, 0, 0, 0});
    p.Shadow({14, 12, 100, 100}, 16, 12, {0, 0, 0, 0.45f});
    p.FillRoundedRect({12, 8, 104, 104}, 16, Color::Hex(0x333a6e), Color::Hex(0x2b3160));
    p.StrokeRoundedRect({12, 8, 104, 104}, 16, 2, Color::Hex(0x4a5290, 0.9f), Color::Hex(0x20254d, 0.9f));
  });
  Paint(SceneArt::kPillGreen, 160, 96, 46, [](SDL_Surface* s) {
    Engine::Painter p(s);
    p.Clear({0, 0, 0, 0});
    p.FillRoundedRect({0, 6, 160, 90}, 44, Color::Hex(0x1d7a48));  // the base, 4 px of depth and more
    p.FillRoundedRect({0, 0, 160, 86}, 43, Color::Hex(0x45d489), Color::Hex(0x2fbf71));
    p.StrokeRoundedRect({0, 0, 160, 86}, 43, 3, Color::Hex(0x8ff0b8, 0.9f), Color::Hex(0x2fbf71, 0.0f));
  });
  Paint(SceneArt::kCoin, 64, 64, 0, [](SDL_Surface* s) {
    Engine::Painter p(s);
    p.Clear({0, 0, 0, 0});
    p.FillCircle({32, 33}, 30, Palette::kGoldDark);
    p.FillCircle({32, 31}, 29, Palette::kGold);
    p.StrokeCircle({32, 31}, 21, 4, Palette::kGoldShade);
    p.FillRoundedRect({28, 19, 8, 24}, 3, Color::Hex(0xfff0b8));
  });
  Paint(SceneArt::kReplayIcon, 64, 64, 0, [](SDL_Surface* s) {
    Engine::Painter p(s);
    p.Clear({0, 0, 0, 0});
    const Color white{1, 1, 1, 1};
    // An open ring from the top round to the upper right, with the arrow head at its start.
    const float kPi = 3.14159265f;
    Engine::Vec2 last{32 + 22 * std::sin(0.25f * kPi), 32 - 22 * std::cos(0.25f * kPi)};
    for (int i = 1; i <= 24; ++i) {
      const float a = (0.25f + 1.6f * static_cast<float>(i) / 24.0f) * kPi;
      const Engine::Vec2 next{32 + 22 * std::sin(a), 32 - 22 * std::cos(a)};
      p.Line(last, next, 8, white);
      last = next;
    }
    p.FillPolygon({{30, 0}, {48, 12}, {30, 24}}, white);
  });
  RegisterBar();
}
}  // namespace

void SceneArt::Register() {
  Project::Game::BoardArt::Register();
  Project::Game::BlockArt::Register();
  if (!Engine::SpriteLibrary::Find(kBackground)) {
    // Narrow and tall: stretched over the canvas, the gradient stays smooth.
    Engine::SpriteLibrary::AddPainted(kBackground, 8, 960, [](SDL_Surface* s) {
      Engine::Painter p(s);
      p.FillRoundedRect({0, 0, 8, 960}, 0, Engine::Color::Hex(0x141833), Engine::Color::Hex(0x262c57));
    });
  }
  if (!Engine::SpriteLibrary::Find(kBoardFrame)) {
    Engine::SpriteLibrary::AddPainted(kBoardFrame, 96, 96, [](SDL_Surface* s) {
      Engine::Painter p(s);
      p.Clear({0, 0, 0, 0});
      p.FillRoundedRect({2, 2, 92, 92}, 28, Engine::Color::Hex(0x333a70), Engine::Color::Hex(0x2a305e));
      p.StrokeRoundedRect({2, 2, 92, 92}, 28, 2, Engine::Color::Hex(0x4a5290, 0.8f), Engine::Color::Hex(0x1c2148, 0.8f));
    });
    Engine::SpriteLibrary::SetBorder(kBoardFrame, 32);
  }
  RegisterKit();
}

}  // namespace Scenes
