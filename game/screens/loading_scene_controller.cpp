/*
 * Scales the logo to 1.1 with an overshooting ease and opens the menu from the tween's completion,
 * or at once when no logo is set.
 */
#include "game/screens/loading_scene_controller.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tweens.h"
#include "engine/ui/image.h"
#include "game/screens/stack_manager.h"

namespace Project::Game {

void LoadingSceneController::OnStart() {
  // Captures nothing and looks the runtime up when called, so it does not depend on this
  // component.
  auto openMenu = [] {
    if (Engine::Runtime* rt = Engine::Runtime::Current()) rt->scenes().LoadScene(StackManager::kMenuScene);
  };
  Engine::Image* logo = logoImage.get();
  if (!logo) {
    openMenu();
    return;
  }
  Engine::Tweens::Scale(logo->object(), Engine::Vec3{1.1f, 1.1f, 0}, kSeconds).SetEase(Engine::Ease::OutBack).OnComplete(openMenu);
}

}  // namespace Project::Game
