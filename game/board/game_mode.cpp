/*
 * Forwards each question about a mode to Rules::ModeTable and keeps no copy, so table changes show
 * here at once.
 */
#include "game/board/game_mode.h"

namespace Project::Game {

std::string GameModeName(GameMode mode) { return Rules::ModeTable::Of(mode).name; }

std::optional<GameMode> GameModeFromName(const std::string& name) { return Rules::ModeTable::FromName(name); }

std::string GameModeNameList() {
  std::string list;
  // The list is empty only before the first name, so no comma leads or trails.
  for (GameMode m : kAllGameModes) list += (list.empty() ? "" : ", ") + GameModeName(m);
  return list;
}

bool GameModeUsesClock(GameMode mode) { return Rules::ModeTable::Of(mode).usesClock; }

bool GameModeKeepsBombs(GameMode mode) { return Rules::ModeTable::Of(mode).keepsBombs; }

}  // namespace Project::Game
