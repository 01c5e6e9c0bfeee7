#include "scenes/tutorial_art.h"

#include "engine/core/object.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/tutorial/tutorial_finger.h"

namespace Scenes {
namespace {
using Engine::Color;

// A hand seen from the back, index finger up, the other fingers curled: white with a soft dark rim, so
// it reads on the board's blue and on the jewel blocks alike. The fingertip is at the top, 62 px in.
void PaintHand() {
  if (Engine::SpriteLibrary::Find(TutorialArt::kHand)) return;
  Engine::SpriteLibrary::AddPainted(TutorialArt::kHand, 150, 200, [](SDL_Surface* surface) {
    Engine::Painter p(surface);
    p.Clear({0, 0, 0, 0});
    const Color rim = Color::Hex(0x1b1f3b), skin = Color::Hex(0xffffff), shade = Color::Hex(0xdfe3f5);
    p.Shadow({30, 90, 110, 106}, 34, 8, Color::Hex(0x000000, 0.35f));
    // The rim: every part a little larger in the dark colour first.
    p.FillRoundedRect({40, 0, 44, 132}, 22, rim);
    p.FillRoundedRect({26, 84, 116, 112}, 38, rim);
    p.FillCircle({30, 128}, 26, rim);
    // The hand itself.
    p.FillRoundedRect({45, 5, 34, 124}, 17, skin);
    p.FillRoundedRect({31, 89, 106, 102}, 34, skin, shade);
    p.FillCircle({31, 128}, 20, skin);
    // The curled fingers' knuckles.
    for (float x : {84.0f, 104.0f, 122.0f}) p.Line({x, 94}, {x, 118}, 3, Color::Hex(0xb9bfdc));
    p.FillRoundedRect({50, 12, 24, 16}, 8, Color::Hex(0xf1f3fb));  // the nail's light
  });
}

void PaintTarget() {
  if (Engine::SpriteLibrary::Find(TutorialArt::kTarget)) return;
  Engine::SpriteLibrary::AddPainted(TutorialArt::kTarget, 96, 96, [](SDL_Surface* surface) {
    Engine::Painter p(surface);
    p.Clear({0, 0, 0, 0});
    p.FillRoundedRect({4, 4, 88, 88}, 14, Color::Hex(0xffd866, 0.22f));
    p.StrokeRoundedRect({3, 3, 90, 90}, 15, 6, Color::Hex(0xffd866), Color::Hex(0xf0a81c));
  });
}

Engine::Image& HandPicture(Engine::Object& root) {
  Engine::Object& hand = root.AddChild("Hand");
  hand.sizeDelta = {TutorialArt::kHandWidth, TutorialArt::kHandHeight};
  // The fingertip (62 px from the left, at the top) on the root's position.
  hand.localPosition = {TutorialArt::kHandWidth / 2 - 62, -TutorialArt::kHandHeight / 2, 0};
  auto& image = hand.AddComponent<Engine::Image>();
  image.sprite = Engine::SpriteLibrary::Find(TutorialArt::kHand);
  image.raycastTarget = false;
  return image;
}
}  // namespace

void TutorialArt::Register() {
  PaintHand();
  PaintTarget();
}

Engine::Prefab TutorialArt::Finger() {
  Register();
  return {"Finger", [](Engine::Object& root) {
            root.sizeDelta = {kHandWidth, kHandHeight};
            HandPicture(root);
          }};
}

Engine::Prefab TutorialArt::PulsingFinger() {
  Register();
  return {"TutorialFinger", [](Engine::Object& root) {
            root.sizeDelta = {kHandWidth, kHandHeight};
            HandPicture(root);
            // Its own layer: on a board cell it would lie under the cells after it.
            auto& layer = root.AddComponent<Engine::Canvas>();
            layer.overrideSorting = true;
            layer.sortingOrder = 1;
            root.AddComponent<Project::Game::TutorialFinger>();
          }};
}

Engine::Prefab TutorialArt::TargetMark() {
  Register();
  return {"TutorialTarget", [](Engine::Object& root) {
            root.sizeDelta = {96, 96};
            auto& image = root.AddComponent<Engine::Image>();
            image.sprite = Engine::SpriteLibrary::Find(kTarget);
            image.raycastTarget = false;
          }};
}

}  // namespace Scenes
