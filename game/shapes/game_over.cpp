#include "game/shapes/game_over.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/runtime.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "game/board/game_board_generator.h"
#include "game/board/game_play.h"
#include "game/coins/coin_controller.h"
#include "game/coins/currency_manager.h"
#include "game/foundation/palette.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/app_settings.h"
#include "game/screens/audio_manager.h"
#include "game/screens/extention_methods.h"
#include "game/screens/game_controller.h"
#include "game/screens/input_manager.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/popup_over.h"
#include "game/shapes/rescue_price.h"
#include "game/shapes/rescue_video.h"
#include "game/shapes/score_manager.h"
#include "game/screens/localization_manager.h"

namespace Project::Game {
namespace {
constexpr const char* kRefusalNotice = "HideVideoRefusal";
constexpr Engine::Color kCaption = Palette::kTextDim;  // the screen's secondary text
constexpr Engine::Color kRefusal = Palette::kAlert;  // a video that brought no rescue

void ShowButton(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (Engine::Button* b = button.get()) b->object().SetActive(shown);
}

// A resumed game whose stored flag says it had passed its best: the best it began with is gone from the
// store (the game itself raised it), but the record stands.
bool BeatenBeforeResume() {
  const GameBoardGenerator* generator = GameBoardGenerator::FindExisting();
  return generator && generator->previousSessionData && PrefKeys::ReadLowerTrue(PrefKeys::NewBestScore);
}
}  // namespace

bool GameOver::IsNewRecord(std::int32_t score, std::int32_t bestAtStart, bool beatenBeforeResume) {
  return score > 0 && (score > bestAtStart || beatenBeforeResume);
}

bool GameOver::Ready() {
  if (!InputManager::isTouchAvailable) return false;
  AudioManager::Checked().PlayButtonClickSound();
  return true;
}

void GameOver::OnEnable() {
  RefreshRescueButtons();
  RefreshPrices();
}

void GameOver::OnUpdate() {
  if (balances_.Moved()) RefreshPrices();
}

void GameOver::RefreshRescueButtons() {
  const GamePlay* play = GamePlay::FindExisting();
  const bool free = play && play->isFreeRescueAvailable(), paid = play && play->isPaidRescueAvailable();
  ShowButton(btnContinue, free);
  ShowButton(btnRescueCoins, paid);
  ShowButton(btnRescueReward, paid);
  // The row of paid rescues goes too, so that the screen's column closes up.
  if (Engine::Object* row = paidRescues.get()) row->SetActive(paid);
  if (IsInvoking(kRefusalNotice)) return;  // the video's notice keeps the line until it goes
  if (Engine::Text* caption = txtRescueCaption.get()) {
    caption->color = kCaption;
    caption->text = paid ? (free ? LocalizationManager::Localized("txt-or-clear-middle-for", "OR CLEAR THE MIDDLE FOR")
                                 : LocalizationManager::Localized("txt-clear-middle-for", "CLEAR THE MIDDLE FOR"))
                         : (free ? "" : LocalizationManager::Localized("txt-no-rescues-left", "NO RESCUES LEFT THIS GAME"));
  }
}

void GameOver::RefreshPrices() {
  RescuePrice::Apply(RescuePrice::Coins(CoinController::Checked().GetCoin()), btnRescueCoins.get(),
                     txtCoinsBalance.get(), txtCoinsReason.get());
  RescuePrice::Apply(RescuePrice::Reward(CurrencyManager::Checked().GetCoinBalance()), btnRescueReward.get(),
                     txtRewardBalance.get(), txtRewardReason.get());
}

void GameOver::SetLevelScore(std::int32_t score, std::int32_t coinReward) {
  Engine::Prefs& prefs = Engine::Prefs::Current();
  const std::string bestKey = PrefKeys::BestScore(GameController::gameMode());
  const bool stored = prefs.HasKey(bestKey);
  const std::int32_t storedBest = stored ? prefs.GetInt(bestKey, PrefKeys::BestScoreDefault) : 0;
  prefs.SetInt(PrefKeys::TimePlay, prefs.GetInt(PrefKeys::TimePlay, PrefKeys::TimePlayDefault) + 1);
  // The running score has raised the stored best as it passed it, so the record is judged against the
  // best this game began with, which the score keeper kept.
  const ScoreManager* scores = ScoreManager::FindExisting();
  const std::int32_t bestAtStart = scores ? scores->bestAtStart : storedBest;
  const std::int32_t best = stored ? std::max(storedBest, score) : score;
  if (!stored || score > storedBest) prefs.SetInt(bestKey, best);
  if (IsNewRecord(score, bestAtStart, BeatenBeforeResume())) OpenRecordPopup();
  if (Engine::Text* t = txtScore.get()) t->text = std::to_string(score);
  if (Engine::Text* t = txtBestScore.get()) t->text = std::to_string(best);
  // A gain, not a balance: the reward balance it goes to is shown under its rescue.
  if (Engine::Text* t = txtCoinReward.get()) t->text = "+" + std::to_string(coinReward);
  CurrencyManager::Checked().AddCoinBalance(coinReward);
  RefreshRescueButtons();
  RefreshPrices();
}

void GameOver::OnHomeButtonPressed() {
  if (Ready()) StackManager::Checked().OnCloseButtonPressed();
}

void GameOver::OnReplayButtonPressed() {
  if (!Ready()) return;
  // The restart closes this screen with the rest of the lost game.
  StackManager::Checked().RestartGamePlay();
}

bool GameOver::OnTop() const { return StackManager::Checked().PeekWindow() == &object(); }

void GameOver::OnRewardedVideoButtonPressed() {
  // Only from the open screen: a second press while it closes would take the game itself off the stack.
  if (!OnTop() || !Ready()) return;
  const GamePlay* play = GamePlay::FindExisting();
  if (!play || !play->isFreeRescueAvailable()) return;
  // The continue is paid for with a rewarded video: the rescue comes only with the reward, once the
  // video has closed; a video that cannot be had or is left early offers the button again and says why.
  if (Engine::Button* b = btnContinue.get()) {
    if (!b->interactable) return;  // a video is already on its way
    b->interactable = false;
  }
  Engine::Ref<GameOver> self = this;
  RescueVideo::Play(
      [self] {
        if (GameOver* over = self.get()) over->ContinueAfterVideo();
      },
      [self](RescueVideo::Refusal refusal) {
        GameOver* over = self.get();
        if (!over) return;
        if (over->btnContinue) over->btnContinue->interactable = true;
        over->ShowVideoRefusal(RescueVideo::Reason(refusal));
      });
}

void GameOver::ShowVideoRefusal(const std::string& reason) {
  if (Engine::Text* caption = txtRescueCaption.get()) {
    caption->text = reason;
    caption->color = kRefusal;
  }
  CancelInvoke(kRefusalNotice);
  Invoke(kRefusalNotice, RescueVideo::kNoticeSeconds, [this] { RefreshRescueButtons(); });
}

void GameOver::ContinueAfterVideo() {
  GamePlay* play = GamePlay::FindExisting();
  if (!OnTop() || !play || !play->isGameLost() || !play->isFreeRescueAvailable()) return;
  StackManager::Checked().ContinueGameplay();
  // Counted here rather than through OnRescueDone: that one closes a rescue popup, and the top of the
  // stack is now the game itself.
  ++play->TotalFreeRescueDone;
  play->InstantRescue();
}

void GameOver::OnModesButtonPressed() {
  if (Ready()) StackManager::Checked().SpawnUIScreen("SelectMode", true);
}

void GameOver::OnRescueCoinsButtonPressed() {
  if (!OnTop() || !Ready()) return;
  const GamePlay* play = GamePlay::FindExisting();
  if (play && play->isPaidRescueAvailable()) PopupOver::Show();
}

void GameOver::OnRescueRewardButtonPressed() {
  if (!OnTop() || !Ready()) return;
  const GamePlay* play = GamePlay::FindExisting();
  if (play && play->isPaidRescueAvailable()) StackManager::Checked().SpawnUIScreen("Rescue", true);
}

void GameOver::Rate() { Engine::Application::OpenURL(rateURL.empty() ? AppSettings::Load().StoreDetailsUrl() : rateURL); }

void GameOver::OpenRecordPopup() {
  Engine::Runtime* rt = Engine::Runtime::Current();
  Engine::Object* canvas = rt ? rt->FindObject("Canvas") : nullptr;
  if (Engine::Object* popup = Engine::Prefabs::Instantiate(newRecordPopupObj, canvas))
    ExtentionMethods::OnWindowLoad(popup);  // grows in over its dim
  else
    Engine::LogError("No new-record popup template '" + newRecordPopupObj + "'");
}

}  // namespace Project::Game
