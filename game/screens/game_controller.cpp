#include "game/screens/game_controller.h"

#include "engine/platform/application.h"

namespace Project::Game {

// The first game of a scene visit starts without an interstitial advert.
void GameController::OnStart() { gameplayStatus = true; }

}  // namespace Project::Game

namespace Project::Game {

bool GameController::isInternetAvailable() const { return Engine::Application::IsOnline(); }

// The click sound and the popup's close still play out before the program ends.
void GameController::QuitGame() {
  Invoke("QuitGameWithDelay", 0.5f, [] { Engine::Application::Quit(); });
}

}  // namespace Project::Game
