#include "game/screens/shop_controller.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "game/screens/application_status.h"
#include "engine/ui/input.h"
#include "game/screens/audio_manager.h"
#include "game/screens/input_manager.h"
#include "game/screens/stack_manager.h"
#include "game/screens/user_current_scene.h"

namespace Project::Game {

void ShopController::OnStart() {
  if (ApplicationStatus* status = ApplicationStatus::instance.get()) status->focusCall = false;
}

void ShopController::BackToMenu() {
  AudioManager::Checked().PlayButtonClickSound();
  const UserCurrentScene& from = UserCurrentScene::Checked();
  const char* scene = from.mainScene ? StackManager::kGameplayScene : from.menuScene ? StackManager::kMenuScene : nullptr;
  if (!scene) return;
  Invoke("BackToMenu", kBackDelay, [this, scene] { runtime().scenes().LoadScene(scene); });
}

void ShopController::OnUpdate() {
  if (InputManager::BackKeyPressed() && !IsInvoking("BackToMenu")) BackToMenu();
}

}  // namespace Project::Game
