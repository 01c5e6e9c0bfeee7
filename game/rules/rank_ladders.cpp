#include "game/rules/rank_ladders.h"

#include <algorithm>

namespace Project::Game::Rules {
namespace {
// Thresholds 1 .. 10 (24000 .. 270000) separate the eleven names; 0 and 300000 are the in-game ladder's
// own ends.
constexpr std::size_t kFirstNamed = 1, kLastNamed = 10;
}  // namespace

std::int32_t RankLadders::CheckNewRankIndex(std::int32_t score, std::int32_t index) {
  const auto last = static_cast<std::int32_t>(kRankScores.size()) - 1;
  // A negative index would read before the table; the search then simply starts at the first rank.
  for (std::int32_t i = std::max(index, 0); i <= last; ++i)
    if (kRankScores[static_cast<std::size_t>(i)] > score) return i - 1;
  return index;
}

bool RankLadders::RaisesRank(std::int32_t score, std::int32_t rankIndex) {
  const bool inTable = rankIndex >= 0 && rankIndex < static_cast<std::int32_t>(kRankScores.size());
  return inTable && score > kRankScores[static_cast<std::size_t>(rankIndex)] && score < kRankCeiling;
}

Rank RankLadders::BadgeFor(std::int32_t bestScore) {
  for (std::size_t i = kFirstNamed; i <= kLastNamed; ++i)
    if (bestScore <= kRankScores[i]) return {kRankNames[i - 1], static_cast<std::int32_t>(i - 1)};
  return {kRankNames.back(), static_cast<std::int32_t>(kRankNames.size() - 1)};
}

std::string_view RankLadders::RankNameFor(std::int32_t score) {
  std::string_view name = kRankNames.front();
  for (std::size_t i = kFirstNamed; i <= kLastNamed; ++i)
    if (score >= kRankScores[i]) name = kRankNames[i];
  return name;
}

}  // namespace Project::Game::Rules
