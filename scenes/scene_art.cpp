#include "scenes/scene_art.h"

#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "game/board/board_art.h"
#include "game/shapes/block_art.h"

namespace Scenes {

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
}

}  // namespace Scenes
