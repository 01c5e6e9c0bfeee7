/*
 * Button handlers that lead away from the current screen: to the shop scene, the leaderboard
 * popup, the privacy page or the menu. Each plays the click sound and leaves the actual change to
 * the scene loader, the screen stack or the platform.
 */
#include "game/analytics/analytics_connector.h"
#include "game/screens/open_button_controller.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/app_settings.h"
#include "game/screens/audio_manager.h"
#include "game/screens/stack_manager.h"
#include "game/screens/user_current_scene.h"

namespace Project::Game {

void OpenButtonController::OnShopButtonClick() {
  AudioManager::Checked().PlayButtonClickSound();
  runtime().scenes().LoadScene("ShopScene");
  // Both flags are written together, so the shop's origin reads as the main scene and not the
  // menu.
  UserCurrentScene& from = UserCurrentScene::Checked();
  from.menuScene = false;
  from.mainScene = true;
}

void OpenButtonController::OnLeaderboardButtonClick() {
  // Set before the popup is spawned, so the flag already holds when the leaderboard comes up.
  UserCurrentScene::Checked().pausePopup = true;
  AudioManager::Checked().PlayButtonClickSound();
  StackManager::Checked().SpawnUIScreen("LeaderBoard", true);
  AnalyticsConnector::Track(&AnalyticsConnector::Tracking_Leaderboard);
}

void OpenButtonController::OnPrivacyPolicyClick() {
  AudioManager::Checked().PlayButtonClickSound();
  Engine::Application::OpenURL(AppSettings::Load().PrivacyPolicyUrl());
}

void OpenButtonController::OnHomeButtonPressed() {
  PrefKeys::WriteTrueFalse(PrefKeys::OldPlayer, true);
  AudioManager::Checked().PlayButtonClickSound();
  StackManager& stack = StackManager::Checked();
  // The top popup is closed first, then the game under it.
  stack.OnBackButtonPressed();
  stack.CloseGameplay();
}

}  // namespace Project::Game
