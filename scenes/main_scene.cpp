/*
 * Assembles the gameplay scene: art, some kept controllers and audio first, then the canvas with
 * its screen stack, the managers, the launcher screen and the layers above it. The managers sit on
 * the object that holds the StackManager. Later steps reach two of them through Checked(), so a
 * manager has to be added before the step that uses it: BuildCelebration needs ReferenceHelper in
 * this way, and the last line of Build needs LoadDataUser.
 */
#include "scenes/main_scene.h"

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/ads/ads_panel.h"
#include "game/board/game_info.h"
#include "game/coins/coin_controller.h"
#include "game/coins/currency_manager.h"
#include "game/foundation/delay_function_helper.h"
#include "game/foundation/reference_helper.h"
#include "game/leaderboard/load_data_user.h"
#include "game/screens/application_status.h"
#include "game/screens/audio_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/rate_manager.h"
#include "game/screens/rate_us_manager.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/erase_block_controller.h"
#include "game/shapes/fireworks.h"
#include "game/shapes/rotate_shape_controller.h"
#include "game/shapes/shape_catalogue.h"
#include "game/shapes/shape_type_preference.h"
#include "game/shapes/tray_builder.h"
#include "game/tutorial/data_tutorial_controller.h"
#include "game/tutorial/tutorial_finger_controller.h"
#include "scenes/coin_layer.h"
#include "scenes/game_play_screen.h"
#include "scenes/game_runtime.h"
#include "scenes/launcher_screen.h"
#include "scenes/profile_art.h"
#include "scenes/rate_box_popup.h"
#include "scenes/review_sheet.h"
#include "scenes/scene_audio.h"
#include "scenes/scene_basics.h"
#include "scenes/scene_art.h"
#include "scenes/tutorial_art.h"

namespace Scenes {
namespace {
using namespace Project::Game;

// The fireworks of a new best score live on a layer of their own above every screen.
void BuildCelebration(Engine::Scene& scene) {
  Engine::Object& layer = scene.CreateObject("CelebrationCanvas");
  layer.sizeDelta = {1080, 1920};
  // 10 is above the rating layer's 9, so fireworks cover an open rating box.
  layer.AddComponent<Engine::Canvas>().sortingOrder = 10;
  Engine::Object& fireworks = layer.AddChild("Fireworks");
  fireworks.AddComponent<Fireworks>();
  // The fireworks wait inactive; the reference stored in ReferenceHelper below is how other code
  // reaches them to switch them on.
  fireworks.SetActive(false);
  ReferenceHelper::Checked().fireWorkParticle = &fireworks;
}
// The rating box lies over the screens; the in-app review shows the local service's sheet.
void BuildRating(Engine::Scene& scene, Engine::Object& managers) {
  Engine::Object& layer = scene.CreateObject("RateCanvas");
  layer.sizeDelta = {1080, 1920};
  layer.AddComponent<Engine::Canvas>().sortingOrder = 9;
  RateBoxPopup::Build(layer, managers.AddComponent<RateManager>());
  // This stores a factory, not a manager: each call makes a new LocalReviewManager with the review
  // sheet's presenter and passes ownership to the caller.
  managers.AddComponent<RateUsManager>().makeReviewManager = [] {
    return std::make_unique<Services::LocalReviewManager>(ReviewSheet::Presenter());
  };
}
}  // namespace

void MainScene::Build(Engine::Scene& scene) {
  SceneArt::Register();
  GameRuntime::PlaceKept<DataTutorialController>(scene);
  GameRuntime::PlaceKept<TutorialFingerController>(scene).tutorialHand = TutorialArt::PulsingFinger();
  SceneAudio::Build(scene);

  SceneBasics::KeptManagers(scene);
  Engine::Object& canvas = SceneBasics::Canvas(scene);
  // The StackManager's object becomes the host of the managers added below, so they live as long
  // as that object does.
  StackManager& stack = SceneBasics::ScreenManagers(scene, canvas);
  Engine::Object& managers = stack.object();
  managers.AddComponent<ReferenceHelper>();
  managers.AddComponent<DelayFunctionHelper>();
  managers.AddComponent<ShapeTypePreference>();
  managers.AddComponent<RotateShapeController>();
  managers.AddComponent<EraseBlockController>();
  SceneBasics::AdsCover(scene, managers.AddComponent<AdsPanel>());
  managers.AddComponent<GameInfo>().gameModesInfo = GameInfo::DefaultModes();
  managers.AddComponent<LoadDataUser>();
  managers.AddComponent<CurrencyManager>();
  SceneBasics::LeaderboardClients(scene);
  GameRuntime::PlaceKept<CoinController>(scene);

  // The launcher pushes itself on its first frame and starts the game in its place.
  if (Engine::Object* launcher = Engine::Prefabs::Instantiate(LauncherScreen::kPath, &canvas))
    launcher->SetName("MainScreen");
  TrayBuilder::WireShapeManagers(ShapeCatalogue::Main());
  // Needs the ReferenceHelper added above, because the fireworks object is stored in it.
  BuildCelebration(scene);
  BuildRating(scene, managers);
  CoinLayer::Build(scene);
  // The ladder goes to the LoadDataUser added earlier in this method, so this line cannot move
  // above that one.
  LoadDataUser::Checked().rankDatas = ProfileArt::RankLadder();  // the rank the game's screens show
}

}  // namespace Scenes
