#include "game/screens/stack_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/runtime.h"
#include "engine/platform/prefs.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ads_panel.h"
#include "game/board/game_play.h"
#include "game/foundation/pref_keys.h"
#include "game/foundation/reference_helper.h"
#include "game/leaderboard/load_data_user.h"
#include "game/screens/game_controller.h"
#include "game/shapes/block_shape_spawner.h"

namespace Project::Game {

Engine::Object* StackManager::SpawnUIScreen(const std::string& name, bool doAddToStack) {
  if (!Engine::Prefabs::Find(kTemplatePath + name)) {
    Engine::LogError("No screen template named '" + name + "'");
    return nullptr;
  }
  if (name == "GamePlay") {
    Engine::Prefs::Current().SetString(PrefKeys::GameOver, "Continue");
    if (Engine::Object* previous = PopWindow()) previous->Destroy();
  }
  Engine::Runtime* rt = Engine::Runtime::Current();
  Engine::Object* canvas = rt ? rt->FindObject("Canvas") : nullptr;
  Engine::Object* screen = Engine::Prefabs::Instantiate(kTemplatePath + name, canvas);
  if (!screen) return nullptr;
  screen->SetName(name);
  screen->localPosition = {0, 0, 0};
  screen->localScale = {1, 1, 1};
  screen->sizeDelta = {0, 0};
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

void StackManager::RestartGamePlay() {
  Engine::Prefs& prefs = Engine::Prefs::Current();
  PrefKeys::WriteTrueFalse(PrefKeys::OldPlayer, true);
  prefs.SetString(PrefKeys::GameOver, "Over");
  if (BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting()) spawner->haveData = false;
  if (WindowStack.empty()) return;
  PrefKeys::WriteLowerTrue(PrefKeys::NewBestScore, false);
  if (!WindowStack.back()) return;
  Engine::Object* top = PopWindow();
  if (top && top->name() == "Paused") top->Destroy();
  if (Engine::Object* game = PeekWindow()) game->Destroy();
  StartRoutine(LoadGamePlay());
}

void StackManager::ContinueGameplay() {
  if (WindowStack.empty() || !WindowStack.back()) return;
  Engine::Object* top = PopWindow();
  if (top->name() == "GameOver" || top->name() == "Paused") top->Destroy();
}

void StackManager::OnCloseButtonPressed() {
  Engine::Object* top = PeekWindow();
  if (!top) return;
  if (top->name() == "Rescue") {
    GamePlay::Instance()->OnRescueDiscarded();
    return;
  }
  if (top->name() == "GameOver") {
    // Home from a finished game: the screen and the finished game go, and a classic game starts.
    top->Destroy();
    PopWindow();
    if (Engine::Object* game = PopWindow()) game->Destroy();
    GameController::gameMode = GameMode::CLASSIC;
    StartRoutine(LoadGamePlay());
    return;
  }
  top->Destroy();
  PopWindow();
}

Engine::Routine StackManager::LoadGamePlay() {
  co_await Engine::WaitForSeconds{0.1};
  SpawnUIScreen("GamePlay", true);
  co_await Engine::WaitForEndOfFrame{};
  GameController* controller = GameController::Instance();
  // Only a restart of a game that had not ended shows an interstitial.
  if (!controller->gameplayStatus) AdManager::ShowInterstitialAd(AdsPanel::Instance(), {});
  controller->gameplayStatus = false;
  PrefKeys::WriteTrueFalse(PrefKeys::GameplayStatus, false);
  if (Engine::Object* fireworks = ReferenceHelper::Instance()->fireWorkParticle.get()) fireworks->SetActive(false);
  LoadDataUser::Instance()->NewBestScoreAvatar(false);
}

std::vector<std::string> StackManager::Names() const {
  std::vector<std::string> names;
  for (const auto& ref : WindowStack)
    if (const Engine::Object* o = ref.get()) names.push_back(o->name());
  return names;
}

}  // namespace Project::Game
