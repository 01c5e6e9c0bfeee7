/*
 * On start, passes this holder to the theme manager for dressing, if one exists.
 */
#include "game/screens/claim_coin_popup_reference.h"

#include "game/screens/change_theme_manager.h"

namespace Project::Game {

void ClaimCoinPopupReference::OnStart() {
  if (ChangeThemeManager* theme = ChangeThemeManager::FindExisting()) theme->AddClaimCoinPopupTheme(*this);
}

}  // namespace Project::Game
