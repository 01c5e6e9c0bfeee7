#include "game/screens/main_screen.h"

#include "game/screens/audio_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/input_manager.h"
#include "game/screens/stack_manager.h"

namespace Project::Game {

void MainScreen::init() {
  UIScreen::init();
  // A mode picked in the menu's mode choice is the one the player asked for; otherwise a visit to the
  // game starts classic.
  if (!GameController::modeChosenInMenu()) GameController::gameMode() = GameMode::CLASSIC;
  GameController::modeChosenInMenu() = false;
  StackManager::Checked().LoadGamePlayFromModeSelection();
}

void MainScreen::OnPlayButtonPressed() {
  if (!InputManager::isTouchAvailable) return;
  AudioManager::Checked().PlayButtonClickSound();
  StackManager::Checked().SpawnUIScreen("SelectMode", true);
}

}  // namespace Project::Game
