#include "game/analytics/analytics_connector.h"
#include "game/screens/stack_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/prefs.h"
#include "engine/ui/input.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ads_panel.h"
#include "game/board/game_play.h"
#include "game/foundation/pref_keys.h"
#include "game/foundation/reference_helper.h"
#include "game/leaderboard/load_data_user.h"
#include "game/screens/application_status.h"
#include "game/screens/extention_methods.h"
#include "game/screens/game_controller.h"
#include "game/screens/input_manager.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/tutorial/tutorial_finger_controller.h"

namespace Project::Game {
namespace {
Engine::Object* ScreenParent() {
  if (GameController* controller = GameController::FindExisting())
    if (Engine::Object* canvas = controller->UICanvas.get()) return canvas;
  Engine::Runtime* rt = Engine::Runtime::Current();
  return rt ? rt->FindObject("Canvas") : nullptr;
}

void LoadScene(const char* name) {
  if (Engine::Runtime* rt = Engine::Runtime::Current()) rt->scenes().LoadScene(name);
}
}  // namespace

Engine::Object* StackManager::SpawnUIScreen(const std::string& name, bool doAddToStack) {
  if (!Engine::Prefabs::Find(kTemplatePath + name)) {
    Engine::LogError("No screen template named '" + name + "'");
    return nullptr;
  }
  if (name == "GamePlay") {
    Engine::Prefs::Current().SetString(PrefKeys::GameOver, "Continue");
    if (Engine::Object* previous = PopWindow()) previous->Destroy();
  }
  Engine::Object* screen = Engine::Prefabs::Instantiate(kTemplatePath + name, ScreenParent());
  if (!screen) return nullptr;
  screen->SetName(name);
  screen->localPosition = {0, 0, 0};
  screen->localScale = {1, 1, 1};
  screen->sizeDelta = {0, 0};
  ExtentionMethods::OnWindowLoad(screen);
  screen->SetActive(true);
  if (doAddToStack) PushWindow(screen);
  if (name == "GameOver") returnObject = PeekWindow();
  return screen;
}

void StackManager::PushWindow(Engine::Object* window) {
  if (!window) return;
  const bool onStack = std::any_of(WindowStack.begin(), WindowStack.end(),
                                   [window](const Engine::Ref<Engine::Object>& r) { return r.get() == window; });
  if (!onStack) WindowStack.emplace_back(window);
}

Engine::Object* StackManager::PopWindow() {
  if (WindowStack.empty()) return nullptr;
  Engine::Object* top = WindowStack.back().get();
  WindowStack.pop_back();
  return top;
}

Engine::Object* StackManager::PeekWindow() const { return WindowStack.empty() ? nullptr : WindowStack.back().get(); }

void StackManager::OnBackButtonPressed() {
  if (WindowStack.empty()) {
    InputManager::Instance()->DisableTouchForDelay(kTouchDelay);
    return;
  }
  Engine::Object* top = PeekWindow();
  if (IsNamed(top, "MainScreen")) {
    SpawnUIScreen("Quit-Confirm-Game", true);
  } else if (IsNamed(top, "GamePlay")) {
    SpawnUIScreen("Paused", true);
  } else if (IsNamed(top, "Rescue")) {
    GamePlay::Instance()->OnRescueDiscarded();
  } else if (IsNamed(top, "GameOver")) {
    // The finished game goes with its game-over popup; the new launcher starts a classic game.
    ExtentionMethods::RemoveWindow(top);
    PopWindow();
    if (Engine::Object* finished = PopWindow()) finished->Destroy();
    SpawnUIScreen("MainScreen", true);
  } else {
    // Also an entry whose object is already gone: it is only taken off.
    ExtentionMethods::RemoveWindow(top);
    PopWindow();
    InputManager::Instance()->DisableTouchForDelay(kTouchDelay);
  }
}

void StackManager::LoadGamePlayFromModeSelection() {
  if (Engine::Object* top = PopWindow()) top->Destroy();
  if (Engine::Object* under = PopWindow()) under->Destroy();
  Engine::Runtime* rt = Engine::Runtime::Current();
  if (rt && rt->ActiveScene().name() != kGameplayScene) {
    // The mode was picked outside the gameplay scene (the menu): that scene starts it.
    GameController::modeChosenInMenu = true;
    LoadScene(kGameplayScene);
    return;
  }
  StartRoutine(LoadGamePlay());
}

Engine::Routine StackManager::LoadGamePlay() {
  co_await Engine::WaitForSeconds{0.1};
  SpawnUIScreen("GamePlay", true);
  co_await Engine::WaitForEndOfFrame{};
  GameController* controller = GameController::Instance();
  // Only a restart of a game that had not ended shows an interstitial.
  if (!controller->gameplayStatus) {
    AdManager::ShowInterstitialAd(AdsPanel::Instance(), [] {
      if (ApplicationStatus* status = ApplicationStatus::instance.get()) status->focusCall = true;
      AnalyticsConnector::Track(&AnalyticsConnector::Tracking_IntersAd);
    });
  }
  controller->gameplayStatus = false;
  PrefKeys::WriteTrueFalse(PrefKeys::GameplayStatus, false);
  if (Engine::Object* fireworks = ReferenceHelper::Instance()->fireWorkParticle.get()) fireworks->SetActive(false);
  LoadDataUser::Instance()->NewBestScoreAvatar(false);
}

void StackManager::RestartGamePlay() {
  Engine::Prefs& prefs = Engine::Prefs::Current();
  PrefKeys::WriteTrueFalse(PrefKeys::OldPlayer, true);
  if (TutorialFingerController* fingers = TutorialFingerController::instance.get()) fingers->HideAllTutorialFinger();
  prefs.SetString(PrefKeys::GameOver, "Over");
  if (BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting()) spawner->haveData = false;
  if (WindowStack.empty()) return;
  PrefKeys::WriteLowerTrue(PrefKeys::NewBestScore, false);
  if (!WindowStack.back()) return;
  // Only the pause popup goes as an object; a game-over popup is just taken off, covered by the new game.
  if (IsNamed(PeekWindow(), "Paused")) ExtentionMethods::RemoveWindow(PeekWindow());
  PopWindow();
  if (Engine::Object* game = PeekWindow()) game->Destroy();
  StartRoutine(LoadGamePlay());
}

void StackManager::ContinueGameplay() {
  if (WindowStack.empty() || !WindowStack.back()) return;
  Engine::Object* top = PeekWindow();
  if (IsNamed(top, "GameOver") || IsNamed(top, "Paused")) ExtentionMethods::RemoveWindow(top);
  PopWindow();
}

void StackManager::CloseGameplay() {
  if (WindowStack.empty() || !WindowStack.back()) return;
  if (Engine::Object* top = PeekWindow(); IsNamed(top, "GamePlay")) {
    ExtentionMethods::RemoveWindow(top);
    PopWindow();
  }
  LoadScene(kMenuScene);
}

void StackManager::OnUpdate() {
  if (InputManager::BackKeyPressed()) OnBackButtonPressed();
}

std::vector<std::string> StackManager::Names() const {
  std::vector<std::string> names;
  for (const auto& ref : WindowStack)
    if (const Engine::Object* o = ref.get()) names.push_back(o->name());
  return names;
}

}  // namespace Project::Game
