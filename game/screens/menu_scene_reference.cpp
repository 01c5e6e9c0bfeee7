/*
 * Passes the main menu's pictures to the theme manager, or does nothing without one.
 */
#include "game/screens/menu_scene_reference.h"

#include "game/screens/change_theme_manager.h"

namespace Project::Game {

void MenuSceneReference::OnStart() {
  if (ChangeThemeManager* theme = ChangeThemeManager::FindExisting()) theme->AddMenuTheme(*this);
}

}  // namespace Project::Game
