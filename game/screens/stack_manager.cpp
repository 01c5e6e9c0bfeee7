#include "game/analytics/analytics_connector.h"
#include "game/screens/stack_manager.h"

#include "game/screens/game_play_ui.h"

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
// Prefers the controller's canvas and falls back to an object named "Canvas"; the result is null
// when neither is found.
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
    // A new game replaces the previous one whole: every window on the stack, and a game still registered
    // off the stack, which the new game's controller would otherwise give way to.
    CloseEveryWindow();
    if (GamePlay* previous = GamePlay::instance.get()) previous->object().Destroy();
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
  DropDeadEntries();
  const bool onStack = std::any_of(WindowStack.begin(), WindowStack.end(),
                                   [window](const Engine::Ref<Engine::Object>& r) { return r.get() == window; });
  if (!onStack) WindowStack.emplace_back(window);
}

Engine::Object* StackManager::PopWindow() {
  DropDeadEntries();
  if (WindowStack.empty()) return nullptr;
  Engine::Object* top = WindowStack.back().get();
  WindowStack.pop_back();
  return top;
}

Engine::Object* StackManager::PeekWindow() const {
  for (auto it = WindowStack.rbegin(); it != WindowStack.rend(); ++it)
    if (Engine::Object* window = it->get()) return window;
  return nullptr;
}

void StackManager::DropDeadEntries() {
  std::erase_if(WindowStack, [](const Engine::Ref<Engine::Object>& r) { return !r; });
}

void StackManager::CloseEveryWindow() {
  // Top first; a game goes at once, a popup closes as the player would see it close.
  while (Engine::Object* window = PopWindow()) {
    if (IsNamed(window, "GamePlay")) window->Destroy();
    else ExtentionMethods::RemoveWindow(window);
  }
}

Engine::Object* StackManager::TopGame() const {
  for (auto it = WindowStack.rbegin(); it != WindowStack.rend(); ++it)
    if (IsNamed(it->get(), "GamePlay")) return it->get();
  return nullptr;
}

void StackManager::OnBackButtonPressed() {
  DropDeadEntries();
  if (WindowStack.empty()) {
    InputManager::Checked().DisableTouchForDelay(kTouchDelay);
    return;
  }
  Engine::Object* top = PeekWindow();
  if (IsNamed(top, "MainScreen")) {
    SpawnUIScreen("Quit-Confirm-Game", true);
  } else if (IsNamed(top, "GamePlay")) {
    // The gift popup lies over the board: the back key declines the gift before it pauses the game.
    const GamePlayUI* bar = GamePlayUI::FindExisting();
    PopupCoin* gift = bar ? bar->popupCoinScript.get() : nullptr;
    if (gift && gift->PanelShown()) gift->OnCloseButtonClick();
    else SpawnUIScreen("Paused", true);
  } else if (IsNamed(top, "Rescue")) {
    GamePlay::Checked().OnRescueDiscarded();
  } else if (IsNamed(top, "GameOver")) {
    // The finished game goes with its game-over popup and whatever was opened over it during its end;
    // the new launcher starts a classic game.
    CloseEveryWindow();
    SpawnUIScreen("MainScreen", true);
  } else {
    ExtentionMethods::RemoveWindow(top);
    PopWindow();
    InputManager::Checked().DisableTouchForDelay(kTouchDelay);
  }
}

void StackManager::LoadGamePlayFromModeSelection() {
  // The choice, and every screen under it (a pause or game-over popup, the game itself), make way.
  CloseEveryWindow();
  Engine::Runtime* rt = Engine::Runtime::Current();
  if (rt && rt->ActiveScene().name() != kGameplayScene) {
    // The mode was picked outside the gameplay scene (the menu): that scene starts it.
    GameController::modeChosenInMenu() = true;
    LoadScene(kGameplayScene);
    return;
  }
  StartRoutine(LoadGamePlay());
}

Engine::Routine StackManager::LoadGamePlay() {
  co_await Engine::WaitForSeconds{0.1};
  SpawnUIScreen("GamePlay", true);
  co_await Engine::WaitForEndOfFrame{};
  GameController& controller = GameController::Checked();
  // Only a restart of a game that had not ended shows an interstitial.
  if (!controller.gameplayStatus) {
    AdManager::ShowInterstitialAd(AdsPanel::FindExisting(), [] {
      if (ApplicationStatus* status = ApplicationStatus::instance.get()) status->focusCall = true;
      AnalyticsConnector::Track(&AnalyticsConnector::Tracking_IntersAd);
    });
  }
  controller.gameplayStatus = false;
  PrefKeys::WriteTrueFalse(PrefKeys::GameplayStatus, false);
  if (Engine::Object* fireworks = ReferenceHelper::Checked().fireWorkParticle.get()) fireworks->SetActive(false);
  LoadDataUser::Checked().NewBestScoreAvatar(false);
}

void StackManager::RestartGamePlay() {
  Engine::Prefs& prefs = Engine::Prefs::Current();
  PrefKeys::WriteTrueFalse(PrefKeys::OldPlayer, true);
  if (TutorialFingerController* fingers = TutorialFingerController::instance.get()) fingers->HideAllTutorialFinger();
  prefs.SetString(PrefKeys::GameOver, "Over");
  if (BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting()) spawner->haveData = false;
  DropDeadEntries();
  if (WindowStack.empty()) return;  // a new game is on its way already
  PrefKeys::WriteLowerTrue(PrefKeys::NewBestScore, false);
  // The old game goes with every window over it (the game-over popup, a ranking opened from it, a
  // pause opened during its end).
  CloseEveryWindow();
  StartRoutine(LoadGamePlay());
}

void StackManager::ContinueGameplay() {
  DropDeadEntries();
  Engine::Object* game = TopGame();
  if (!game) return;
  // The same game goes on: every window over it closes.
  while (PeekWindow() != game) ExtentionMethods::RemoveWindow(PopWindow());
}

void StackManager::CloseGameplay() {
  DropDeadEntries();
  if (WindowStack.empty()) return;
  CloseEveryWindow();
  LoadScene(kMenuScene);
}

void StackManager::OnUpdate() {
  DropDeadEntries();
  if (InputManager::BackKeyPressed()) OnBackButtonPressed();
}

std::vector<std::string> StackManager::Names() const {
  std::vector<std::string> names;
  for (const auto& ref : WindowStack)
    if (const Engine::Object* o = ref.get()) names.push_back(o->name());
  return names;
}

}  // namespace Project::Game
