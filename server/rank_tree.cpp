#include "server/rank_tree.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Project::Service {

std::int64_t RankTree::SortKey(std::int32_t score, std::int64_t sequence) {
  if (score < 0 || sequence < 0 || sequence > kMaxSequence) throw std::out_of_range("sort key out of range");
  return (static_cast<std::int64_t>(score) << 32) | (kMaxSequence - sequence);
}

std::int64_t RankTree::Band(std::int64_t key, int level) { return key >> kShifts[static_cast<size_t>(level)]; }

std::vector<RankTree::BandDelta> RankTree::Changes(std::optional<std::int64_t> oldKey, std::int64_t newKey) {
  std::vector<BandDelta> changes;
  for (int level = 0; level < kLevels; ++level) {
    const std::int64_t newBand = Band(newKey, level);
    if (oldKey && Band(*oldKey, level) == newBand) continue;  // the move stays inside this band
    if (oldKey) changes.push_back({level, Band(*oldKey, level), -1});
    changes.push_back({level, newBand, +1});
  }
  std::sort(changes.begin(), changes.end(), [](const BandDelta& a, const BandDelta& b) {
    return a.level != b.level ? a.level < b.level : a.band < b.band;
  });
  return changes;
}

RankTree::KeyRange RankTree::PlayersAbove(std::int64_t key) {
  // The last key of the finest band: the same high bits, every low bit set.
  return {key, key | ((std::int64_t{1} << kShifts[0]) - 1)};
}

std::array<RankTree::BandRange, RankTree::kLevels> RankTree::BandsAbove(std::int64_t key) {
  std::array<BandRange, kLevels> ranges{};
  for (int level = 0; level < kLevels; ++level) {
    const std::int64_t band = Band(key, level);
    std::int64_t upTo = std::numeric_limits<std::int64_t>::max();  // the top level has no parent
    if (level + 1 < kLevels) {  // the last band with the same parent
      const int fanBits = kShifts[static_cast<size_t>(level) + 1] - kShifts[static_cast<size_t>(level)];
      upTo = band | ((std::int64_t{1} << fanBits) - 1);
    }
    ranges[static_cast<size_t>(level)] = {level, band, upTo};
  }
  return ranges;
}

}  // namespace Project::Service
