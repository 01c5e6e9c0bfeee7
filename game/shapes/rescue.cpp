#include "game/shapes/rescue.h"

#include "game/board/game_play.h"
#include "game/coins/coin_prices.h"
#include "game/coins/currency_manager.h"
#include "game/screens/audio_manager.h"
#include "game/screens/game_play_ui.h"
#include "game/screens/input_manager.h"
#include "game/screens/stack_manager.h"

namespace Project::Game {

void Rescue::OnEnable() {
  const GamePlayUI* ui = GamePlayUI::FindExisting();
  if (Engine::Text* reason = txtRescueReason.get(); reason && ui && ui->currentGameOverReson) {
    // Until the language files come, the English of the tags "txt-time-over" and "txt-bomb-blast".
    if (*ui->currentGameOverReson == GameOverReason::TIME_OVER) reason->text = "Time's up!";
    else if (*ui->currentGameOverReson == GameOverReason::BOMB_COUNTER_ZERO) reason->text = "The bomb went off!";
  }
  if (Engine::Button* video = btnWatchVideo.get()) {
    const GamePlay* play = GamePlay::FindExisting();
    video->interactable = play && play->isFreeRescueAvailable();
  }
}

void Rescue::OnRescueUsingCoins() {
  if (!InputManager::isTouchAvailable) return;
  GamePlay* play = GamePlay::Instance();
  // Only a lost board is rescued (a second press while the popup closes finds the game going on).
  if (!play->lostBoard) return;
  if (!CurrencyManager::Instance()->deductBalance(CoinPrices::RewardRescue)) {
    play->OnRescueDiscarded();
    return;
  }
  play->OnRescueDone(false);
  BackToPlay();
}

void Rescue::OnCloseButtonPressed() {
  if (!InputManager::isTouchAvailable) return;
  AudioManager::Instance()->PlayButtonClickSound();
  // Discarding closes the popup itself; closing it first as well would take the screen under it too.
  GamePlay::Instance()->OnRescueDiscarded();
}

void Rescue::OnRescueUsingWatchVideo() {
  if (!InputManager::isTouchAvailable) return;
  AudioManager::Instance()->PlayButtonClickSound();
  const GamePlay* play = GamePlay::FindExisting();
  if (play && play->lostBoard && play->isFreeRescueAvailable()) OnWatchVideoSuccess(true);
}

void Rescue::OnWatchVideoSuccess(bool result) {
  if (!result) return;
  GamePlay::Instance()->OnRescueDone(true);
  BackToPlay();
}

// The popup has been closed by OnRescueDone; the rescue itself clears space on the board, or the
// player would be back on a board where nothing fits.
void Rescue::BackToPlay() {
  StackManager::Instance()->ContinueGameplay();
  GamePlay::Instance()->GameOverRescue();
}

}  // namespace Project::Game
