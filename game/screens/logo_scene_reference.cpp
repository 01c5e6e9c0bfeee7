/*
 * Passes the logo scene's pictures to the theme manager, or does nothing without one.
 */
#include "game/screens/logo_scene_reference.h"

#include "game/screens/change_theme_manager.h"

namespace Project::Game {

void LogoSceneReference::OnStart() {
  if (ChangeThemeManager* theme = ChangeThemeManager::FindExisting()) theme->AddLogoTheme(*this);
}

}  // namespace Project::Game
