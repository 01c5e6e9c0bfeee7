/*
 * Turns each game mode into its text name and back, and tells by mode which shared rules apply;
 * the reverse lookup and the list both go through GameModeName, so each name is spelled in one
 * place.
 */
#include "game/board/game_mode.h"

namespace Project::Game {

std::string GameModeName(GameMode mode) {
  switch (mode) {
    case GameMode::CLASSIC: return "CLASSIC";
    case GameMode::TIMED: return "TIMED";
    case GameMode::BLAST: return "BLAST";
    case GameMode::ADVANCE: return "ADVANCE";
    case GameMode::CHALLENGE: return "CHALLENGE";
  }
  // Reached only by a value that matches no enumerator, such as a cast integer.
  return "CLASSIC";
}

std::optional<GameMode> GameModeFromName(const std::string& name) {
  for (GameMode m : kAllGameModes)
    if (GameModeName(m) == name) return m;
  return std::nullopt;
}

std::string GameModeNameList() {
  std::string list;
  for (GameMode m : kAllGameModes) list += (list.empty() ? "" : ", ") + GameModeName(m);
  return list;
}

bool GameModeUsesClock(GameMode mode) { return mode == GameMode::TIMED || mode == GameMode::CHALLENGE; }

bool GameModeKeepsBombs(GameMode mode) { return mode == GameMode::BLAST || mode == GameMode::CHALLENGE; }

}  // namespace Project::Game
