#pragma once
// PreviousSessionData: a loaded saved game or board template.
#include <cstdint>
#include <string>
#include <vector>

#include "game/board/game_mode.h"
#include "game/board/placed_bomb.h"

namespace Project::Game {

/// The contents of a saved game or template document.
struct PreviousSessionData {
  GameMode currentMode = GameMode::CLASSIC;   ///< from ModeName
  std::vector<std::string> blockGridInfo;     ///< the Row strings, top row first
  std::string shapeInfo;                      ///< the tray string (three ids, -1 for an empty slot)
  std::int32_t score = 0;                     ///< the running score
  std::int32_t totalRescueDone = 0;           ///< rescues used
  std::int32_t totalFreeRescueDone = 0;       ///< free rescues used
  std::int32_t coinsEarned = 0;               ///< never written or read
  std::vector<PlacedBomb> placedBombInfo;     ///< bombs (BLAST and CHALLENGE)
  std::int32_t remainingTime = 0;             ///< whole seconds on the clock (TIMED and CHALLENGE)
  std::int32_t movesCount = 0;                ///< moves made
};

}  // namespace Project::Game
