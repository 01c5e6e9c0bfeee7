#include "scenes/menu_art.h"

#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "scenes/kit_art.h"

namespace Scenes {
namespace {
using Engine::Color;
const Color kWhite{1, 1, 1, 1};
constexpr int kSize = KitArt::kIconSize;
constexpr float W = KitArt::kStroke;

void Paint(const char* name, void (*draw)(Engine::Painter&)) {
  if (Engine::SpriteLibrary::Find(name)) return;
  Engine::SpriteLibrary::AddPainted(name, kSize, kSize, [draw](SDL_Surface* s) {
    Engine::Painter p(s);
    p.Clear({0, 0, 0, 0});
    draw(p);
  });
}

// The speaker of the kit's sound icon, with a cross where its waves were.
void SoundOff(Engine::Painter& p) {
  p.FillPolygon({{14, 38}, {28, 38}, {46, 20}, {46, 76}, {28, 58}, {14, 58}}, kWhite);
  p.Line({58, 36}, {82, 60}, W, kWhite);
  p.Line({82, 36}, {58, 60}, W, kWhite);
}

// The kit's two notes, struck through corner to corner.
void MusicOff(Engine::Painter& p) {
  p.FillCircle({30, 72}, 11, kWhite);
  p.FillCircle({70, 64}, 11, kWhite);
  p.Line({39, 72}, {39, 24}, W, kWhite);
  p.Line({79, 64}, {79, 16}, W, kWhite);
  p.Line({39, 24}, {79, 16}, W + 3, kWhite);
  p.Line({12, 12}, {86, 86}, W + 2, kWhite);
}
}  // namespace

void MenuArt::Register() {
  Paint(kSoundOff, &SoundOff);
  Paint(kMusicOff, &MusicOff);
}

const Engine::Sprite* MenuArt::Find(const char* name) {
  Register();
  return Engine::SpriteLibrary::Find(name);
}

}  // namespace Scenes
