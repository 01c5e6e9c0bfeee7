#include "game/shapes/game_over.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/runtime.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ads_panel.h"
#include "game/board/game_play.h"
#include "game/coins/currency_manager.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/app_settings.h"
#include "game/screens/audio_manager.h"
#include "game/screens/extention_methods.h"
#include "game/screens/game_controller.h"
#include "game/screens/input_manager.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/popup_over.h"

namespace Project::Game {
namespace {
void ShowButton(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (Engine::Button* b = button.get()) b->object().SetActive(shown);
}
}  // namespace

bool GameOver::Ready() {
  if (!InputManager::isTouchAvailable) return false;
  AudioManager::Instance()->PlayButtonClickSound();
  return true;
}

void GameOver::OnEnable() { RefreshRescueButtons(); }

void GameOver::RefreshRescueButtons() {
  const GamePlay* play = GamePlay::FindExisting();
  const bool free = play && play->isFreeRescueAvailable(), paid = play && play->isPaidRescueAvailable();
  ShowButton(btnContinue, free);
  ShowButton(btnRescueCoins, paid);
  ShowButton(btnRescueReward, paid);
  // The row of paid rescues goes too, so that the screen's column closes up.
  if (Engine::Button* b = btnRescueCoins.get(); b && b->object().parent()) b->object().parent()->SetActive(paid);
  if (Engine::Text* caption = txtRescueCaption.get())
    caption->text = !paid ? "NO RESCUES LEFT THIS GAME" : free ? "OR CLEAR THE MIDDLE FOR" : "CLEAR THE MIDDLE FOR";
}

void GameOver::SetLevelScore(std::int32_t score, std::int32_t coinReward) {
  Engine::Prefs& prefs = Engine::Prefs::Current();
  const std::string bestKey = PrefKeys::BestScore(GameController::gameMode);
  std::int32_t best = prefs.HasKey(bestKey) ? prefs.GetInt(bestKey, PrefKeys::BestScoreDefault) : score;
  prefs.SetInt(PrefKeys::TimePlay, prefs.GetInt(PrefKeys::TimePlay, PrefKeys::TimePlayDefault) + 1);
  if (score >= best) {
    prefs.SetInt(bestKey, score);
    best = score;
    Engine::Runtime* rt = Engine::Runtime::Current();
    Engine::Object* canvas = rt ? rt->FindObject("Canvas") : nullptr;
    if (Engine::Object* popup = Engine::Prefabs::Instantiate(newRecordPopupObj, canvas))
      ExtentionMethods::OnWindowLoad(popup);  // grows in over its dim
    else
      Engine::LogError("No new-record popup template '" + newRecordPopupObj + "'");
  }
  if (Engine::Text* t = txtScore.get()) t->text = std::to_string(score);
  if (Engine::Text* t = txtBestScore.get()) t->text = std::to_string(best);
  if (Engine::Text* t = txtCoinReward.get()) t->text = std::to_string(coinReward);
  CurrencyManager::Instance()->AddCoinBalance(coinReward);
  RefreshRescueButtons();
}

void GameOver::OnHomeButtonPressed() {
  if (Ready()) StackManager::Instance()->OnCloseButtonPressed();
}

void GameOver::OnReplayButtonPressed() {
  if (!Ready()) return;
  // The restart closes this screen with the rest of the lost game.
  StackManager::Instance()->RestartGamePlay();
}

bool GameOver::OnTop() const { return StackManager::Instance()->PeekWindow() == &object(); }

void GameOver::OnRewardedVideoButtonPressed() {
  // Only from the open screen: a second press while it closes would take the game itself off the stack.
  if (!OnTop() || !Ready()) return;
  const GamePlay* play = GamePlay::FindExisting();
  if (!play || !play->isFreeRescueAvailable()) return;
  // The continue is paid for with a rewarded video: the rescue comes only with the reward; a failed or
  // closed video offers the button again.
  if (Engine::Button* b = btnContinue.get()) {
    if (!b->interactable) return;  // a video is already on its way
    b->interactable = false;
  }
  Engine::Ref<GameOver> self = this;
  auto offerAgain = [self] {
    if (GameOver* over = self.get(); over && over->btnContinue) over->btnContinue->interactable = true;
  };
  AdManager::ShowRewardedAd(
      AdsPanel::Instance(), [self] { if (GameOver* over = self.get()) over->ContinueAfterVideo(); }, offerAgain, {},
      offerAgain, {});
}

void GameOver::ContinueAfterVideo() {
  GamePlay* play = GamePlay::FindExisting();
  if (!OnTop() || !play || !play->isFreeRescueAvailable()) return;
  StackManager::Instance()->ContinueGameplay();
  // Counted here rather than through OnRescueDone: that one closes a rescue popup, and the top of the
  // stack is now the game itself.
  ++play->TotalFreeRescueDone;
  play->InstantRescue();
}

void GameOver::OnModesButtonPressed() {
  if (Ready()) StackManager::Instance()->SpawnUIScreen("SelectMode", true);
}

void GameOver::OnRescueCoinsButtonPressed() {
  if (!OnTop() || !Ready()) return;
  const GamePlay* play = GamePlay::FindExisting();
  if (play && play->isPaidRescueAvailable()) PopupOver::Show();
}

void GameOver::OnRescueRewardButtonPressed() {
  if (!OnTop() || !Ready()) return;
  const GamePlay* play = GamePlay::FindExisting();
  if (play && play->isPaidRescueAvailable()) StackManager::Instance()->SpawnUIScreen("Rescue", true);
}

void GameOver::Rate() { Engine::Application::OpenURL(rateURL.empty() ? AppSettings::Load().StoreDetailsUrl() : rateURL); }

}  // namespace Project::Game
