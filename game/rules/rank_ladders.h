#pragma once
// RankLadders: the game's three readings of a score against the same thresholds (24000, 30000, 60000 ...
// 270000, 300000).
//
// The boundaries differ on purpose, and each use needs its own:
// - the in-game rank (the rank-up badge after a move) is raised only by a score past a threshold
//   (24001 from rank 1), while the reached-rank search counts a score equal to a threshold as reached;
// - the leaderboard's badge (the "Armorial" of a best score) reads each threshold as the top of a badge:
//   24000 is still "Beginner", 24001 is "Novice";
// - the rank name in the analytics reports reads each threshold as the bottom of a rank: 23999 is
//   "Beginner", 24000 is "Novice".
// So at every threshold the leaderboard and the analytics name disagree by one rank; do not "fix" one
// to match the other.
#include <array>
#include <cstdint>
#include <string_view>

namespace Project::Game::Rules {

/// A named rank: its name and its badge picture's index.
struct Rank {
  std::string_view name;  ///< "Beginner" ... "Supreme Champion"
  std::int32_t index = 0; ///< 0 for "Beginner" ... 10 for "Supreme Champion"
};

/// The rank thresholds and the three ways of reading them.
class RankLadders {
 public:
  /// The in-game rank thresholds, indexed 0 to 11.
  static constexpr std::array<std::int32_t, 12> kRankScores{0,      24000,  30000,  60000,  90000,  120000,
                                                            150000, 180000, 210000, 240000, 270000, 300000};
  /// From this score on the in-game rank never rises.
  static constexpr std::int32_t kRankCeiling = 300000;
  /// The eleven rank names, lowest first.
  static constexpr std::array<std::string_view, 11> kRankNames{
      "Beginner", "Novice", "Rookie", "Amateur", "Semi-Pro", "Professional",
      "World Class", "Legend", "Champion", "Grand Champion", "Supreme Champion"};

  /// In-game: the index of the rank a score has reached, searching upward from index (a score equal to a
  /// threshold has reached it); index itself when no higher threshold is above the score.
  static std::int32_t CheckNewRankIndex(std::int32_t score, std::int32_t index);
  /// In-game: true when the score is past the threshold of the next rank to reach (rankIndex) and
  /// below the ceiling, so the move shows a rank-up.
  static bool RaisesRank(std::int32_t score, std::int32_t rankIndex);
  /// Leaderboard: the badge of a best score; each threshold is the top of its badge (24000: "Beginner").
  static Rank BadgeFor(std::int32_t bestScore);
  /// Analytics: the rank name of a score; each threshold is the bottom of its rank (24000: "Novice").
  static std::string_view RankNameFor(std::int32_t score);
};

}  // namespace Project::Game::Rules
