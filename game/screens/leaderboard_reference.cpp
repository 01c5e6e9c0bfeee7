/*
 * Hands the popup to the theme manager at start; with no manager it does nothing.
 */
#include "game/screens/leaderboard_reference.h"

#include "game/screens/change_theme_manager.h"

namespace Project::Game {

void LeaderboardReference::OnStart() {
  if (ChangeThemeManager* theme = ChangeThemeManager::FindExisting()) theme->AddLeaderBoardPopupTheme(*this);
}

}  // namespace Project::Game
