#include "scenes/prop_art.h"

#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"

namespace Scenes {
namespace {
using Engine::Color;

// A capsule with a light top, a darker rim and a soft shade, so the badge reads as a raised token.
void PaintBadge(const char* name, Color top, Color bottom, Color rim) {
  if (Engine::SpriteLibrary::Find(name)) return;
  Engine::SpriteLibrary::AddPainted(name, 128, 64, [=](SDL_Surface* surface) {
    Engine::Painter p(surface);
    p.Clear({0, 0, 0, 0});
    p.FillRoundedRect({0, 0, 128, 64}, 32, top, bottom);
    p.StrokeRoundedRect({2, 2, 124, 60}, 30, 4, rim);
  });
  Engine::SpriteLibrary::SetBorder(name, 32);
}
}  // namespace

void PropArt::Register() {
  PaintBadge(kBadgeAffordable, Color::Hex(0xffd866), Color::Hex(0xd9a21c), Color::Hex(0x8a5d06));
  PaintBadge(kBadgeShort, Color::Hex(0x8a8fae), Color::Hex(0x5c6183), Color::Hex(0x3b3f5c));
}

}  // namespace Scenes
