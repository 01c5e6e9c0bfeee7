/*
 * At start, lets the theme dress the pause popup, then hands the resulting sound pictures to the
 * sound button.
 */
#include "game/screens/pause_popup_reference.h"

#include "game/screens/change_theme_manager.h"

namespace Project::Game {

void PausePopupReference::OnStart() {
  if (ChangeThemeManager* theme = ChangeThemeManager::FindExisting()) theme->AddPausePopupTheme(*this);
  if (SoundButton* sound = soundButton.get()) {
    // A picture left null keeps the sprite the button already has.
    if (soundButtonOn) sound->soundOnSprite = soundButtonOn;
    if (soundButtonOff) sound->soundOffSprite = soundButtonOff;
  }
}

}  // namespace Project::Game
