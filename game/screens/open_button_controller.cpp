/*
 * Serves the buttons that several screens share; each plays the click sound and then loads a
 * scene, opens a screen or address, or leaves the game. Where the player came from is recorded in
 * the shared UserCurrentScene. None of the handlers checks whether touch is available.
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
  AudioManager::Instance()->PlayButtonClickSound();
  runtime().scenes().LoadScene("ShopScene");
  UserCurrentScene* from = UserCurrentScene::Instance();
  // The reverse of the flags MainMenu::Shop writes, marking this visit as coming from the game.
  from->menuScene = false;
  from->mainScene = true;
}

void OpenButtonController::OnLeaderboardButtonClick() {
  UserCurrentScene::Instance()->pausePopup = true;
  AudioManager::Instance()->PlayButtonClickSound();
  StackManager::Instance()->SpawnUIScreen("LeaderBoard", true);
  AnalyticsConnector::Track(&AnalyticsConnector::Tracking_Leaderboard);
}

void OpenButtonController::OnPrivacyPolicyClick() {
  AudioManager::Instance()->PlayButtonClickSound();
  Engine::Application::OpenURL(AppSettings::Load().PrivacyPolicyUrl());
}

void OpenButtonController::OnHomeButtonPressed() {
  PrefKeys::WriteTrueFalse(PrefKeys::OldPlayer, true);
  AudioManager::Instance()->PlayButtonClickSound();
  StackManager* stack = StackManager::Instance();
  // The top popup is closed before the gameplay beneath it, the same order PausedScreen uses for
  // its home button.
  stack->OnBackButtonPressed();
  stack->CloseGameplay();
}

}  // namespace Project::Game
