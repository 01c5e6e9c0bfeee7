#include "game/shapes/game_over.h"

#include <string>

#include "engine/platform/prefs.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_controller.h"
#include "game/screens/stack_manager.h"

namespace Project::Game {

void GameOver::SetLevelScore(std::int32_t score, std::int32_t coinReward) {
  Engine::Prefs& prefs = Engine::Prefs::Current();
  const std::string bestKey = PrefKeys::BestScore(GameController::gameMode);
  std::int32_t best = prefs.HasKey(bestKey) ? prefs.GetInt(bestKey, PrefKeys::BestScoreDefault) : score;
  prefs.SetInt(PrefKeys::TimePlay, prefs.GetInt(PrefKeys::TimePlay, PrefKeys::TimePlayDefault) + 1);
  if (score >= best) {
    prefs.SetInt(bestKey, score);
    best = score;
  }
  if (Engine::Text* t = txtScore.get()) t->text = std::to_string(score);
  if (Engine::Text* t = txtBestScore.get()) t->text = std::to_string(best);
  if (Engine::Text* t = txtCoinReward.get()) t->text = std::to_string(coinReward);
}

void GameOver::OnReplayButtonPressed() {
  StackManager::Instance()->RestartGamePlay();
  // The restart only takes this screen off the stack. Left in the scene it would lie under the new
  // game and, as the registered game-over screen, make the next game's one remove itself.
  object().Destroy();
}

}  // namespace Project::Game
