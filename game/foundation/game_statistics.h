#pragma once
// GameStatistics: the player's numbers over the finished games of the record table: games, best and
// average score per mode, lines cleared, the longest run of clearing moves and the time played.
#include <array>
#include <cstdint>
#include <vector>

#include "game/board/game_mode.h"
#include "game/foundation/game_record_store.h"

namespace Project::Game {

/// Totals over a list of finished games.
struct GameStatistics {
  /// One mode's games.
  struct Mode {
    GameMode mode = GameMode::CLASSIC;
    std::int64_t games = 0;    ///< finished games
    std::int64_t best = 0;     ///< best score
    std::int64_t average = 0;  ///< average score, rounded to the nearest point
  };

  std::int64_t games = 0;        ///< finished games in every mode
  std::int64_t lines = 0;        ///< rows and columns cleared
  std::int64_t moves = 0;        ///< shapes placed
  std::int64_t longestRun = 0;   ///< longest run of clearing moves in one game
  double seconds = 0;            ///< time played
  std::array<Mode, 5> modes{};   ///< per mode, in kAllGameModes order

  /// The statistics of these games.
  static GameStatistics Of(const std::vector<GameRecordRow>& rows);
  /// The entry of a mode.
  const Mode& ModeOf(GameMode mode) const;
};

}  // namespace Project::Game
