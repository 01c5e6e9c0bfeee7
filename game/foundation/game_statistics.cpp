/*
 * Folds a list of game rows into totals and per-mode figures in one pass, then turns each mode's
 * score sum into an average.
 */
#include "game/foundation/game_statistics.h"

#include <algorithm>

namespace Project::Game {
namespace {
// A mode missing from kAllGameModes falls back to index 0, so its games count under the first
// mode.
std::size_t IndexOf(GameMode mode) {
  const auto at = std::find(kAllGameModes.begin(), kAllGameModes.end(), mode);
  return at == kAllGameModes.end() ? 0 : static_cast<std::size_t>(at - kAllGameModes.begin());
}
}  // namespace

GameStatistics GameStatistics::Of(const std::vector<GameRecordRow>& rows) {
  GameStatistics s;
  std::array<std::int64_t, 5> sums{};
  for (std::size_t i = 0; i < s.modes.size(); ++i) s.modes[i].mode = kAllGameModes[i];
  for (const GameRecordRow& row : rows) {
    const std::size_t i = IndexOf(row.mode);
    Mode& m = s.modes[i];
    ++m.games;
    m.best = std::max(m.best, row.score);
    sums[i] += row.score;
    ++s.games;
    s.lines += row.lines;
    s.moves += row.moves;
    s.longestRun = std::max(s.longestRun, row.bestRun);
    s.seconds += std::max(0.0, row.seconds);
  }
  // Adding half the count before the integer division rounds to nearest: scores 5 and 6 give (11 +
  // 1) / 2 = 6.
  for (std::size_t i = 0; i < s.modes.size(); ++i)
    if (s.modes[i].games > 0) s.modes[i].average = (sums[i] + s.modes[i].games / 2) / s.modes[i].games;
  return s;
}

const GameStatistics::Mode& GameStatistics::ModeOf(GameMode mode) const { return modes[IndexOf(mode)]; }

}  // namespace Project::Game
