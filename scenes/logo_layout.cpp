/*
 * Sets up the opening scene: a plain background, the logo mark with the game's name, and a
 * LogoScene component that holds all three along with the name of the scene to follow. Mark and
 * name start fully transparent, so at first the background is seen alone.
 */
#include "scenes/logo_layout.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/logo_scene.h"
#include "game/screens/logo_scene_reference.h"
#include "game/tutorial/set_up_data_tutorial.h"
#include "scenes/loading_layout.h"
#include "scenes/logo_art.h"
#include "scenes/scene_basics.h"
#include "scenes/ui_kit.h"

namespace Scenes {

void LogoLayout::Build(Engine::Scene& scene) {
  SceneBasics::KeptManagers(scene);
  LogoArt::Register();
  Engine::Object& canvas = SceneBasics::Canvas(scene, false);
  // A flat night blue that the animation darkens towards black.
  auto& background = canvas.AddComponent<Engine::Image>();
  background.color = Engine::Color::Hex(0x1c2146);
  background.raycastTarget = false;

  Engine::Object& mark = UiKit::Node(canvas, "Logo", {420, 420}, {0, 120});
  auto& logo = mark.AddComponent<Engine::Image>();
  logo.sprite = Engine::SpriteLibrary::Find(LogoArt::kMark);
  logo.color.a = 0;
  logo.raycastTarget = false;
  mark.localScale = {0.8f, 0.8f, 1};  // grows to full size
  // The name is a child of the mark and shares its scale: at 0.8 the offset of -330 counts as
  // -264. Its colour is its own, so its alpha is cleared separately.
  Engine::Text& name = UiKit::Label(mark, "GameName", "BLOCK PUZZLE", 96, UiKit::kText, {0, -330});
  name.color.a = 0;

  auto& controller = canvas.AddComponent<Project::Game::LogoScene>();
  controller.backGroundLayer = &background;
  controller.logo = &logo;
  controller.title = &name;
  canvas.AddComponent<Project::Game::LogoSceneReference>().logoTitle = &logo;  // the season's mark
  controller.nextScene = LoadingLayout::kName;
  canvas.AddComponent<SetUpDataTutorial>();  // arms the chest and eraser tutorials once per app run
}

}  // namespace Scenes
