/*
 * Hands the shop's elements to the theme manager on start, if one exists.
 */
#include "game/screens/shop_scene_reference.h"

#include "game/screens/change_theme_manager.h"

namespace Project::Game {

void ShopSceneReference::OnStart() {
  if (ChangeThemeManager* theme = ChangeThemeManager::FindExisting()) theme->AddShopTheme(*this);
}

}  // namespace Project::Game
