#include "scenes/rescue_art.h"

#include <vector>

#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "scenes/kit_art.h"

namespace Scenes {

void RescueArt::Register() {
  if (Engine::SpriteLibrary::Find(kVideoMark)) return;
  // White like the kit's icons, so a button tints it with its label colour.
  Engine::SpriteLibrary::AddPainted(kVideoMark, KitArt::kIconSize, KitArt::kIconSize, [](SDL_Surface* s) {
    Engine::Painter p(s);
    p.Clear({0, 0, 0, 0});
    p.StrokeRoundedRect({4, 24, 58, 48}, 10, KitArt::kStroke, {1, 1, 1, 1});  // the camera body
    p.FillPolygon({{62, 48}, {86, 30}, {86, 66}}, {1, 1, 1, 1});              // its lens, widening out
    p.FillPolygon({{24, 37}, {24, 59}, {43, 48}}, {1, 1, 1, 1});              // a play mark in the body
  });
}

const Engine::Sprite* RescueArt::VideoMark() {
  Register();
  return Engine::SpriteLibrary::Find(kVideoMark);
}

}  // namespace Scenes
