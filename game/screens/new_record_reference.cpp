/*
 * Passes the popup's label and pictures to the theme manager, or does nothing without one.
 */
#include "game/screens/new_record_reference.h"

#include "game/screens/change_theme_manager.h"

namespace Project::Game {

void NewRecordReference::OnStart() {
  if (ChangeThemeManager* theme = ChangeThemeManager::FindExisting()) theme->AddNewRecordPopupTheme(*this);
}

}  // namespace Project::Game
