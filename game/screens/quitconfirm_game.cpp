/*
 * Answers the quit popup: both buttons click and close it, and quitting first asks GameController
 * to end the program.
 */
#include "game/screens/quitconfirm_game.h"

#include "game/screens/audio_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/stack_manager.h"

namespace Project::Game {

void QuitconfirmGame::OnStayButtonPressed() {
  AudioManager::Checked().PlayButtonClickSound();
  StackManager::Checked().OnBackButtonPressed();
}

void QuitconfirmGame::OnQuitButtonPressed() {
  AudioManager::Checked().PlayButtonClickSound();
  GameController::Checked().QuitGame();
  // QuitGame ends the program after a delay, so the popup is still closed here.
  StackManager::Checked().OnBackButtonPressed();
}

}  // namespace Project::Game
