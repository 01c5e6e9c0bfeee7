/*
 * Has the theme dress the game screen, then passes LoadDataUser's rank ladder through a local copy
 * that is written back last.
 */
#include "game/screens/gameplay_scene_reference.h"

#include "game/screens/change_theme_manager.h"

namespace Project::Game {

void GameplaySceneReference::OnStart() {
  ChangeThemeManager* theme = ChangeThemeManager::FindExisting();
  if (!theme) return;
  theme->AddGameplayTheme(*this);
  LoadDataUser* user = LoadDataUser::FindExisting();
  if (!user) return;
  rankDatas = user->rankDatas;
  theme->AddRankNameTheme(*this);
  user->rankDatas = rankDatas;
}

}  // namespace Project::Game
