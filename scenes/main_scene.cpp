#include "scenes/main_scene.h"

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/coins/timer_controller.h"
#include "game/foundation/delay_function_helper.h"
#include "game/foundation/reference_helper.h"
#include "game/screens/game_controller.h"
#include "game/shapes/erase_block_controller.h"
#include "game/shapes/rotate_shape_controller.h"
#include "game/shapes/shape_catalogue.h"
#include "game/shapes/shape_type_preference.h"
#include "game/shapes/tray_builder.h"
#include "game/tutorial/data_tutorial_controller.h"
#include "game/tutorial/tutorial_finger_controller.h"
#include "scenes/game_play_screen.h"
#include "scenes/scene_audio.h"
#include "scenes/scene_art.h"

namespace Scenes {
namespace {
using namespace Project::Game;

// Kept managers live on their own objects: keeping one keeps its whole object.
template <class T>
void KeptManager(Engine::Scene& scene, const char* name) {
  scene.CreateObject(name).AddComponent<T>();
}
}  // namespace

void MainScene::Build(Engine::Scene& scene) {
  SceneArt::Register();
  KeptManager<TimerController>(scene, "TimerController");
  KeptManager<DataTutorialController>(scene, "DataTutorialController");
  KeptManager<TutorialFingerController>(scene, "TutorialFingerController");
  SceneAudio::Build(scene);

  Engine::Object& managers = scene.CreateObject("Managers");
  managers.AddComponent<GameController>();
  managers.AddComponent<ReferenceHelper>();
  managers.AddComponent<DelayFunctionHelper>();
  managers.AddComponent<ShapeTypePreference>();
  managers.AddComponent<RotateShapeController>();
  managers.AddComponent<EraseBlockController>();

  Engine::Object& canvas = scene.CreateObject("Canvas");
  canvas.sizeDelta = {1080, 1920};
  canvas.AddComponent<Engine::Canvas>();
  auto& background = canvas.AddComponent<Engine::Image>();
  background.sprite = Engine::SpriteLibrary::Find(SceneArt::kBackground);
  background.raycastTarget = false;

  Engine::Instantiate(GamePlayScreen::Template(), &canvas);
  TrayBuilder::WireShapeManagers(ShapeCatalogue::Main());
}

}  // namespace Scenes
