#include "game/screens/game_play_ui.h"

#include <string>

#include "game/coins/coin_controller.h"
#include "game/screens/game_controller.h"
#include "game/shapes/timer.h"

namespace Project::Game {

void GamePlayUI::SetCoinText() {
  if (Engine::Text* text = coinText.get()) text->text = std::to_string(CoinController::Instance()->GetCoin());
}

void GamePlayUI::ShowRescue(GameOverReason reason) {
  currentGameOverReson = reason;
  StartRoutine(ShowRescueScreen(reason));
}

Engine::Routine GamePlayUI::ShowRescueScreen(GameOverReason) {
  const GameMode mode = GameController::gameMode;
  if (mode == GameMode::TIMED || mode == GameMode::CHALLENGE)
    if (Timer* clock = GamePlay::Instance()->timeSlider.get()) clock->PauseTimer();
  co_await Engine::WaitForSeconds{0.5};
  if (Engine::Object* alert = alertWindow.get()) alert->SetActive(true);
  GamePlay::Instance()->OnGameOver();
  co_await Engine::WaitForSeconds{1.5};
  if (Engine::Object* alert = alertWindow.get()) alert->SetActive(false);
}

}  // namespace Project::Game
