#pragma once
// RankTree: the arithmetic of the leaderboard's rank counts. Every player has one sort key, higher is
// better: the score in the high bits, and below it the inverted "reached" sequence number, so that of two
// equal scores the one reached first sorts higher. The keys are counted in bands of a 256-ary tree (band
// = key >> shift, one table row per non-empty band and level); a player's rank then sums at most 255
// sibling bands per level plus at most 255 players of the player's own finest band, whatever the rank.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Project::Service {

class RankTree {
 public:
  /// The number of band levels kept in the store.
  static constexpr int kLevels = 7;
  /// The shift of each level, finest first.
  static constexpr std::array<int, kLevels> kShifts{8, 16, 24, 32, 40, 48, 56};
  /// The largest "reached" sequence number a sort key can hold.
  static constexpr std::int64_t kMaxSequence = 0xFFFFFFFFLL;

  /// A change of one band's count.
  struct BandDelta {
    int level;
    std::int64_t band;
    std::int64_t delta;
  };
  /// The bands of one level in (after, upTo].
  struct BandRange {
    int level;
    std::int64_t after;
    std::int64_t upTo;
  };
  /// Sort keys in (after, upTo].
  struct KeyRange {
    std::int64_t after;
    std::int64_t upTo;
  };

  /// The sort key of a score reached as the sequence-th score change (sequence 0..kMaxSequence).
  static std::int64_t SortKey(std::int32_t score, std::int64_t sequence);
  /// The band of key at level.
  static std::int64_t Band(std::int64_t key, int level);
  /// The count changes when a key moves from oldKey (none for a new player) to newKey, sorted by level
  /// and band (so concurrent writers take row locks in one order), without zero changes.
  static std::vector<BandDelta> Changes(std::optional<std::int64_t> oldKey, std::int64_t newKey);
  /// The keys above key in its own finest band: players counted one by one.
  static KeyRange PlayersAbove(std::int64_t key);
  /// Per level, the sibling bands above key's band: players counted by band.
  static std::array<BandRange, kLevels> BandsAbove(std::int64_t key);
};

}  // namespace Project::Service
