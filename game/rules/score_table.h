#pragma once
// ScoreTable: what one move earns. A placement that completes nothing scores 10 points per placed block;
// one that clears lines scores those points plus a bonus by the number of lines, with a praise title,
// the sounds to play and, from four lines on, a coin reward.
#include <cstdint>

namespace Project::Game::Rules {

/// The row of the scoring table for one count of cleared lines.
struct LineAward {
  int clip = 0;                 ///< the board's own line clip, 1 to 4; 0: none
  std::int32_t bonus = 0;       ///< points on top of the placed blocks'
  const char* title = nullptr;  ///< praise title ("Good" ... "Excellent"), or none
  int extraSound = -1;          ///< entry of the audio manager's line sounds, or none (-1)
  bool coins = false;           ///< the move pays the line coin reward
};

/// The scoring table.
class ScoreTable {
 public:
  static constexpr std::int32_t kPointsPerBlock = 10;       ///< points per placed block
  static constexpr std::int32_t kLineCoinReward = 50;       ///< coins for four or more lines in one move
  static constexpr std::int32_t kClockSecondsPerLine = 5;   ///< seconds a cleared line adds to the clock

  /// The award for that many cleared lines (none for 0 or fewer).
  static LineAward AwardFor(int lines);
  /// The points of a move: placed blocks plus the line bonus.
  static std::int32_t PointsFor(int lines, int placedBlocks);
};

}  // namespace Project::Game::Rules
