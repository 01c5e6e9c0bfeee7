#include "scenes/scene_basics.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ads_panel.h"
#include "game/analytics/attribution_controller.h"
#include "game/analytics/cloud_services_initializer.h"
#include "game/analytics/push_messaging_listener.h"
#include "game/analytics/social_sdk_init.h"
#include "game/foundation/access_settings.h"
#include "game/coins/timer_controller.h"
#include "game/leaderboard/get_from_database.h"
#include "game/leaderboard/leaderboard_settings.h"
#include "game/leaderboard/user_profile_manager.h"
#include "game/screens/application_status.h"
#include "game/screens/change_theme_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/input_manager.h"
#include "game/screens/localization_manager.h"
#include "game/screens/stack_manager.h"
#include "game/screens/user_current_scene.h"
#include "scenes/game_runtime.h"
#include "scenes/key_focus.h"
#include "scenes/scene_art.h"
#include "scenes/theme_art.h"
#include "scenes/ui_kit.h"
#include "services/ads/local_ad_settings.h"

namespace Scenes {
using namespace Project::Game;

void SceneBasics::KeptManagers(Engine::Scene& scene) {
  GameRuntime::PlaceKept<ApplicationStatus>(scene);
  GameRuntime::PlaceKept<UserCurrentScene>(scene);
  // The gift countdowns run from the start of the app, whichever scene comes first.
  GameRuntime::PlaceKept<TimerController>(scene);
  KeptAdManager(scene);
  GameRuntime::PlaceKept<SocialSdkInit>(scene);
  // Its flags are painted when the language screen is first built (SelectLanguagePopup), not at every start.
  GameRuntime::PlaceKept<LocalizationManager>(scene).LanguageList = LocalizationManager::DefaultLanguages();
  // After the language, whose variant it picks; the chosen theme's pictures are painted before any screen.
  GameRuntime::PlaceKept<ChangeThemeManager>(scene).paintTheme = [](const std::string& name) { ThemeArt::Register(name); };
}

void SceneBasics::LeaderboardClients(Engine::Scene& scene) {
  const LeaderboardSettings settings = LeaderboardSettings::Load();
  settings.Configure(scene.CreateObject("UserProfileManager").AddComponent<UserProfileManager>());
  settings.Configure(GameRuntime::PlaceKept<GetFromDatabase>(scene));
}

// One object carries all three components, so they share its lifetime; the initializer is added
// first.
void SceneBasics::CloudServices(Engine::Scene& scene) {
  Engine::Object& services = scene.CreateObject("CloudServices");
  services.AddComponent<CloudServicesInitializer>();
  services.AddComponent<PushMessagingListener>();
  services.AddComponent<AttributionController>();
}

void SceneBasics::KeptAdManager(Engine::Scene& scene) {
  // Its ad units are settings (data/settings.json); a later scene's copy removes itself at once.
  using Services::AdFormat;
  const Services::LocalAdSettings settings = Services::LocalAdSettings::Load();
  auto unit = [](const std::map<AdFormat, std::string>& units, AdFormat f) {
    auto it = units.find(f);
    return it == units.end() ? std::string() : it->second;
  };
  AdManager& ads = GameRuntime::PlaceKept<AdManager>(scene);
  ads.Android_Banner_ID = unit(settings.androidUnits, AdFormat::Banner);
  ads.Android_InterstitialAd_ID = unit(settings.androidUnits, AdFormat::Interstitial);
  ads.Android_RewardedAd_ID = unit(settings.androidUnits, AdFormat::Rewarded);
  ads.Android_NativeAd_ID = unit(settings.androidUnits, AdFormat::Native);
  ads.iOS_Banner_ID = unit(settings.iosUnits, AdFormat::Banner);
  ads.iOS_InterstitialAd_ID = unit(settings.iosUnits, AdFormat::Interstitial);
  ads.iOS_RewardedAd_ID = unit(settings.iosUnits, AdFormat::Rewarded);
  ads.iOS_NativeAd_ID = unit(settings.iosUnits, AdFormat::Native);
}

void SceneBasics::AdsCover(Engine::Scene& scene, Project::Game::AdsPanel& panel) {
  // Over every screen, under the advert itself: dims the game while an advert is brought up.
  Engine::Object& layer = scene.CreateObject("AdsCanvas");
  layer.sizeDelta = {1080, 1920};
  layer.AddComponent<Engine::Canvas>().sortingOrder = 900;
  Engine::Object& cover = UiKit::Node(layer, "AdsPanel", {1080, 1920});
  cover.AddComponent<Engine::Image>().color = UiKit::kBackdrop;  // takes the touches meant for the game
  UiKit::Picture(cover, "Plate", Engine::SpriteLibrary::Find(SceneArt::kPanel), {620, 150});
  UiKit::Tag(UiKit::Label(cover, "Text", "Loading advert...", 52, UiKit::kTextDim), "txt-loading-advert");
  cover.SetActive(false);
  panel.adsPanel = &cover;
}

Engine::Object& SceneBasics::Canvas(Engine::Scene& scene, bool background) {
  Project::Game::AccessSettings::ApplyTextSize();  // every scene's texts at the player's size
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
  KeyFocus::Place(scene);  // Tab and Enter reach every button of the scene's screens
  return managers.AddComponent<StackManager>();
}

}  // namespace Scenes
