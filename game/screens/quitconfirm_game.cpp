/*
 * Both answers click and then use the stack's back handler, which has no branch for this popup's
 * name and so simply closes it; quitting first tells the game controller.
 */
#include "game/screens/quitconfirm_game.h"

#include "game/screens/audio_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/stack_manager.h"

namespace Project::Game {

void QuitconfirmGame::OnStayButtonPressed() {
  AudioManager::Instance()->PlayButtonClickSound();
  StackManager::Instance()->OnBackButtonPressed();
}

void QuitconfirmGame::OnQuitButtonPressed() {
  AudioManager::Instance()->PlayButtonClickSound();
  GameController::Instance()->QuitGame();
  StackManager::Instance()->OnBackButtonPressed();
}

}  // namespace Project::Game
