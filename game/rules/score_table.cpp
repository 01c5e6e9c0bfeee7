/*
 * Maps a count of cleared lines to a fixed award row, and adds that row's bonus to the points of
 * the placed blocks.
 */
#include "game/rules/score_table.h"

namespace Project::Game::Rules {

LineAward ScoreTable::AwardFor(int lines) {
  if (lines <= 0) return {};
  if (lines == 1) return {1, 100, nullptr, -1, false};
  if (lines == 2) return {2, 200, "Good", 0, false};
  if (lines == 3) return {3, 600, "Great", 1, false};
  if (lines == 4) return {4, 1000, "Amazing", 3, true};
  // Five lines pay 1500, six 1800.
  return {4, 300 * lines, "Excellent", 2, true};
}

std::int32_t ScoreTable::PointsFor(int lines, int placedBlocks) {
  return kPointsPerBlock * placedBlocks + AwardFor(lines).bonus;
}

}  // namespace Project::Game::Rules
