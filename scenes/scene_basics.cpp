#include "scenes/scene_basics.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/analytics/attribution_controller.h"
#include "game/analytics/cloud_services_initializer.h"
#include "game/analytics/push_messaging_listener.h"
#include "game/analytics/social_sdk_init.h"
#include "game/screens/application_status.h"
#include "game/screens/game_controller.h"
#include "game/screens/input_manager.h"
#include "game/screens/stack_manager.h"
#include "game/screens/user_current_scene.h"
#include "scenes/scene_art.h"

namespace Scenes {
using namespace Project::Game;

void SceneBasics::KeptManagers(Engine::Scene& scene) {
  scene.CreateObject("ApplicationStatus").AddComponent<ApplicationStatus>();
  scene.CreateObject("UserCurrentScene").AddComponent<UserCurrentScene>();
  scene.CreateObject("SocialSdkInit").AddComponent<SocialSdkInit>();
}

void SceneBasics::CloudServices(Engine::Scene& scene) {
  Engine::Object& services = scene.CreateObject("CloudServices");
  services.AddComponent<CloudServicesInitializer>();
  services.AddComponent<PushMessagingListener>();
  services.AddComponent<AttributionController>();
}

Engine::Object& SceneBasics::Canvas(Engine::Scene& scene, bool background) {
  Engine::Object& canvas = scene.CreateObject("Canvas");
  canvas.sizeDelta = {1080, 1920};
  canvas.AddComponent<Engine::Canvas>();
  if (background) {
    SceneArt::Register();
    auto& image = canvas.AddComponent<Engine::Image>();
    image.sprite = Engine::SpriteLibrary::Find(SceneArt::kBackground);
    image.raycastTarget = false;
  }
  return canvas;
}

StackManager& SceneBasics::ScreenManagers(Engine::Scene& scene, Engine::Object& canvas) {
  Engine::Object& managers = scene.CreateObject("Managers");
  managers.AddComponent<GameController>().UICanvas = &canvas;
  managers.AddComponent<InputManager>();
  return managers.AddComponent<StackManager>();
}

}  // namespace Scenes
