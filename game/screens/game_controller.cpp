#include "game/screens/game_controller.h"

namespace Project::Game {

// The first game of a scene visit starts without an interstitial advert.
void GameController::OnStart() { gameplayStatus = true; }

}  // namespace Project::Game
