/*
 * Prepares the menu and carries out its button presses. Play changes the scene at once, while home
 * and shop go through LoadLater and its short delay. Play and the mode choice are ignored while
 * touch is unavailable. The shop's origin is noted in the shared UserCurrentScene before the load
 * is scheduled.
 */
#include "game/analytics/analytics_connector.h"
#include "game/screens/main_menu.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tweens.h"
#include "engine/platform/application.h"
#include "game/ads/ad_manager.h"
#include "game/coins/timer_controller.h"
#include "game/screens/app_settings.h"
#include "game/screens/application_status.h"
#include "game/screens/audio_manager.h"
#include "game/screens/input_manager.h"
#include "game/screens/stack_manager.h"
#include "game/screens/user_current_scene.h"

namespace Project::Game {

void MainMenu::OnStart() {
  if (ApplicationStatus* status = ApplicationStatus::instance.get()) status->focusCall = false;
  AdManager::ShowBannerAd([] { AnalyticsConnector::Track(&AnalyticsConnector::Tracking_BannerAd); });
  // The label is handed over first, so that it is already set when CheckInvoke runs.
  if (TimerController* timer = TimerController::instance.get(); timer && textTime) {
    timer->SetTimeText(textTime.get());
    timer->CheckInvoke();
  }
}

void MainMenu::PlayGame() {
  // Checked before anything else, so an ignored press makes no sound and is not tracked.
  if (!InputManager::isTouchAvailable) return;
  AudioManager::Checked().PlayStartButtonSound();
  AnalyticsConnector::Track(&AnalyticsConnector::Tracking_StartGame);
  runtime().scenes().LoadScene(StackManager::kGameplayScene);
}

void MainMenu::OpenModes() {
  if (!InputManager::isTouchAvailable) return;
  AudioManager::Checked().PlayButtonClickSound();
  StackManager::Checked().SpawnUIScreen("SelectMode", true);
}

void MainMenu::Rate() { Engine::Application::OpenURL(AppSettings::Load().StoreDetailsUrl()); }

void MainMenu::More() { Engine::Application::OpenURL(AppSettings::Load().DeveloperUrl()); }

void MainMenu::Home() {
  AudioManager::Checked().PlayButtonClickSound();
  AnalyticsConnector::Track(&AnalyticsConnector::Tracking_Home);
  LoadLater(StackManager::kMenuScene);
}

void MainMenu::Shop() {
  AudioManager::Checked().PlayButtonClickSound();
  UserCurrentScene& from = UserCurrentScene::Checked();
  // Both flags are written, since a mainScene left true by an earlier visit would otherwise stand
  // beside menuScene.
  from.menuScene = true;
  from.mainScene = false;
  LoadLater("ShopScene");
}

void MainMenu::ExitThisGame() { Engine::Application::Quit(); }

// The delay ignores the time scale, so a stopped game clock cannot hold the menu.
void MainMenu::LoadLater(const char* scene) {
  // The callback looks the runtime up when it fires, as there may be none by then. It keeps the
  // pointer, not a copy of the name, so scene must outlive the delay, as a string literal does.
  Engine::Tweens::DelayedCall(kSceneDelay, [scene] {
    if (Engine::Runtime* rt = Engine::Runtime::Current()) rt->scenes().LoadScene(scene);
  })
      .SetUnscaled(true)
      .SetTarget(object().handle());
}

}  // namespace Project::Game
