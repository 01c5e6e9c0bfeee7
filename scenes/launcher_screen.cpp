/*
 * Describes the launcher as a recipe: calling Template builds nothing, and the lambda registers
 * the art before finding the background by name, then adds the component that carries the
 * launcher's behaviour.
 */
#include "scenes/launcher_screen.h"

#include "engine/core/object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "game/screens/main_screen.h"
#include "scenes/scene_art.h"

namespace Scenes {

Engine::Prefab LauncherScreen::Template() {
  return {"MainScreen", [](Engine::Object& screen) {
            SceneArt::Register();
            auto& background = screen.AddComponent<Engine::Image>();
            background.sprite = Engine::SpriteLibrary::Find(SceneArt::kBackground);
            screen.AddComponent<Project::Game::MainScreen>();
          }};
}

}  // namespace Scenes
