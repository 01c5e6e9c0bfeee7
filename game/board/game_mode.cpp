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
  return "CLASSIC";
}

std::optional<GameMode> GameModeFromName(const std::string& name) {
  for (GameMode m : {GameMode::CLASSIC, GameMode::TIMED, GameMode::BLAST, GameMode::ADVANCE, GameMode::CHALLENGE})
    if (GameModeName(m) == name) return m;
  return std::nullopt;
}

}  // namespace Project::Game
