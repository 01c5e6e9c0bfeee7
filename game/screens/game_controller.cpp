#include "game/screens/game_controller.h"

#include "engine/platform/application.h"

namespace Project::Game {

// The first game of a scene visit starts without an interstitial advert.
void GameController::OnStart() { gameplayStatus = true; }

bool GameController::isInternetAvailable() { return Engine::Application::IsOnline(); }

void GameController::QuitGame() { Invoke("QuitGameWithDelay", kQuitDelay, [this] { QuitGameWithDelay(); }); }

void GameController::QuitGameWithDelay() { Engine::Application::Quit(); }

}  // namespace Project::Game
