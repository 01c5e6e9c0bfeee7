/*
 * Closes the help screen through the screen stack and tells the game once the screen object is
 * destroyed.
 */
#include "game/tutorial/help_popup.h"

#include "game/board/game_play.h"
#include "game/screens/audio_manager.h"
#include "game/screens/input_manager.h"
#include "game/screens/stack_manager.h"

namespace Project::Game {

void HelpPopup::OnCloseButtonPressed() {
  if (!InputManager::isTouchAvailable) return;
  if (AudioManager* audio = AudioManager::FindExisting()) audio->PlayButtonClickSound();
  StackManager::Checked().OnCloseButtonPressed();
}

// Reported on destruction rather than on the button press, so the game also hears of a close that
// did not come from the button.
void HelpPopup::OnDestroy() {
  if (GamePlay* play = GamePlay::instance.get()) play->OnHelpPopupClosed();
}

}  // namespace Project::Game
