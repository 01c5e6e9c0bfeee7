#include "game/shapes/rescue.h"

#include "game/board/game_play.h"
#include "game/coins/coin_prices.h"
#include "game/coins/currency_manager.h"
#include "game/screens/audio_manager.h"
#include "game/screens/localization_extention.h"
#include "game/screens/localization_manager.h"
#include "game/screens/game_play_ui.h"
#include "game/screens/input_manager.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/rescue_price.h"
#include "game/shapes/rescue_video.h"

namespace Project::Game {
namespace {
constexpr const char* kRefusalNotice = "HideVideoRefusal";

void Say(Engine::Text& label, const std::string& tag, const std::string& english) {
  LocalizationExtention::SetTag(label, tag);
  label.text = LocalizationManager::Localized(tag, english);
}
}  // namespace

void Rescue::OnEnable() {
  const GamePlayUI* ui = GamePlayUI::FindExisting();
  if (Engine::Text* reason = txtRescueReason.get(); reason && ui && ui->currentGameOverReson) {
    // The label follows the reason's tag, so a later refill keeps it; out of moves keeps the label's own.
    const GameOverReason why = *ui->currentGameOverReson;
    if (why == GameOverReason::TIME_OVER) Say(*reason, "txt-time-over", "Time's up!");
    else if (why == GameOverReason::BOMB_COUNTER_ZERO) Say(*reason, "txt-bomb-blast", "The bomb went off!");
  }
  if (Engine::Button* video = btnWatchVideo.get()) {
    const GamePlay* play = GamePlay::FindExisting();
    video->interactable = play && play->isFreeRescueAvailable();
  }
  if (Engine::Text* notice = txtVideoNotice.get()) notice->text.clear();
  RefreshPay();
}

void Rescue::OnUpdate() {
  if (balance_.Moved()) RefreshPay();
}

void Rescue::RefreshPay() {
  RescuePrice::Apply(RescuePrice::Reward(CurrencyManager::Checked().GetCoinBalance()), btnPay.get(), nullptr,
                     txtPayReason.get());
}

void Rescue::OnRescueUsingCoins() {
  if (!InputManager::isTouchAvailable) return;
  GamePlay& play = GamePlay::Checked();
  // Only a lost game is rescued (a second press while the popup closes finds the game going on).
  if (!play.isGameLost()) return;
  if (!CurrencyManager::Checked().deductBalance(CoinPrices::RewardRescue)) {
    play.OnRescueDiscarded();
    return;
  }
  play.OnRescueDone(false);
  BackToPlay();
}

void Rescue::OnCloseButtonPressed() {
  if (!InputManager::isTouchAvailable) return;
  AudioManager::Checked().PlayButtonClickSound();
  // Discarding closes the popup itself; closing it first as well would take the screen under it too.
  GamePlay::Checked().OnRescueDiscarded();
}

void Rescue::OnRescueUsingWatchVideo() {
  if (!InputManager::isTouchAvailable) return;
  AudioManager::Checked().PlayButtonClickSound();
  const GamePlay* play = GamePlay::FindExisting();
  if (!play || !play->isGameLost() || !play->isFreeRescueAvailable()) return;
  Engine::Button* video = btnWatchVideo.get();
  if (video) {
    if (!video->interactable) return;  // a video is already on its way
    video->interactable = false;
  }
  Engine::Ref<Rescue> self = this;
  RescueVideo::Play(
      [self] {
        if (Rescue* popup = self.get()) popup->OnWatchVideoSuccess(true);
      },
      [self](RescueVideo::Refusal refusal) {
        Rescue* popup = self.get();
        if (!popup) return;
        if (popup->btnWatchVideo) popup->btnWatchVideo->interactable = true;
        popup->ShowVideoRefusal(RescueVideo::Reason(refusal));
      });
}

void Rescue::OnWatchVideoSuccess(bool result) {
  if (!result) return;
  GamePlay* play = GamePlay::FindExisting();
  // The rescue closes the top window: it must be this popup, over the lost game.
  if (!play || !OnTop() || !play->isGameLost() || !play->isFreeRescueAvailable()) return;
  play->OnRescueDone(true);
  BackToPlay();
}

bool Rescue::OnTop() const {
  const StackManager* stack = StackManager::FindExisting();
  return stack && stack->PeekWindow() == &object();
}

void Rescue::ShowVideoRefusal(const std::string& reason) {
  Engine::Text* notice = txtVideoNotice.get();
  if (!notice) return;
  notice->text = reason;
  CancelInvoke(kRefusalNotice);
  Invoke(kRefusalNotice, RescueVideo::kNoticeSeconds, [this] {
    if (Engine::Text* text = txtVideoNotice.get()) text->text.clear();
  });
}

// The popup has been closed by OnRescueDone; the rescue itself clears space on the board, or the
// player would be back on a board where nothing fits.
void Rescue::BackToPlay() {
  StackManager::Checked().ContinueGameplay();
  GamePlay::Checked().GameOverRescue();
}

}  // namespace Project::Game
