/*
 * Offers the popup's pictures for theming, and does nothing when no theme manager exists.
 */
#include "game/screens/user_screen_reference.h"

#include "game/screens/change_theme_manager.h"

namespace Project::Game {

void UserScreenReference::OnStart() {
  if (ChangeThemeManager* theme = ChangeThemeManager::FindExisting()) theme->AddUserScreenPopupTheme(*this);
}

}  // namespace Project::Game
