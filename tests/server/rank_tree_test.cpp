// The band arithmetic on its own: band counts kept by Changes, summed over BandsAbove plus the keys of
// PlayersAbove, count exactly the keys above any key, at the edges of the key space as well.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "server/rank_tree.h"

namespace Project::Service {
namespace {

// Keeps the same keys twice: exactly in keys_, and as band counts built only from the deltas
// Changes returns. Comparing CountAbove with TrueCountAbove therefore checks the band arithmetic
// against a plain count.
class CountedKeys {
 public:
  // Without a from the key is a new one. Otherwise from has to be a key added earlier, since its
  // bands are counted down here.
  void Move(std::optional<std::int64_t> from, std::int64_t to) {
    for (const auto& change : RankTree::Changes(from, to)) bands_[{change.level, change.band}] += change.delta;
    if (from) keys_.erase(*from);
    keys_.insert(to);
  }
  std::int64_t CountAbove(std::int64_t key) const {
    const auto own = RankTree::PlayersAbove(key);
    std::int64_t count = 0;
    // The range leaves out after and includes upTo. The comparison adds 1 or 0, so keys outside it
    // count nothing.
    for (std::int64_t k : keys_) count += k > own.after && k <= own.upTo;
    for (const auto& range : RankTree::BandsAbove(key))
      for (const auto& [at, players] : bands_)
        if (at.first == range.level && at.second > range.after && at.second <= range.upTo) count += players;
    return count;
  }
  std::int64_t TrueCountAbove(std::int64_t key) const {
    // upper_bound steps past key itself, so only strictly greater keys count and the highest key
    // gives 0.
    return static_cast<std::int64_t>(std::distance(keys_.upper_bound(key), keys_.end()));
  }
  const std::set<std::int64_t>& Keys() const { return keys_; }

 private:
  std::map<std::pair<int, std::int64_t>, std::int64_t> bands_;
  std::set<std::int64_t> keys_;
};

TEST(RankTree, OrdersByScoreThenByWhoReachedItFirst) {
  EXPECT_GT(RankTree::SortKey(10, 5), RankTree::SortKey(9, 0));
  // With equal scores the smaller sequence gives the greater key, so the earlier player ranks
  // higher.
  EXPECT_GT(RankTree::SortKey(10, 5), RankTree::SortKey(10, 6));
  EXPECT_GT(RankTree::SortKey(0, 0), RankTree::SortKey(0, RankTree::kMaxSequence));
  EXPECT_GT(RankTree::SortKey(INT32_MAX, RankTree::kMaxSequence), RankTree::SortKey(INT32_MAX - 1, 0));
  EXPECT_THROW(RankTree::SortKey(-1, 0), std::out_of_range);
  EXPECT_THROW(RankTree::SortKey(0, RankTree::kMaxSequence + 1), std::out_of_range);
}

TEST(RankTree, BandCountsGiveTheExactCountAboveEveryKey) {
  CountedKeys counted;
  std::mt19937_64 random(11);
  // Each key takes a fresh sequence. A repeated key would be stored once in keys_ but counted
  // twice in bands_.
  std::int64_t sequence = 0;
  // 255 to 256 and 65535 to 65536 carry into the next byte of the score.
  const std::int32_t edges[] = {0, 1, 255, 256, 65535, 65536, INT32_MAX - 1, INT32_MAX};
  for (std::int32_t score : edges) counted.Move(std::nullopt, RankTree::SortKey(score, sequence++));
  counted.Move(std::nullopt, RankTree::SortKey(7, RankTree::kMaxSequence));
  for (int i = 0; i < 400; ++i) {
    // Odd rounds draw from 0 to 299 and so produce many ties; even rounds cover every score up to
    // INT32_MAX.
    const auto score = static_cast<std::int32_t>(i % 2 ? random() % 300 : random() % 2147483648ULL);
    counted.Move(std::nullopt, RankTree::SortKey(score, sequence++));
  }
  // Moves up, as a raised best score moves a player.
  for (int i = 0; i < 200; ++i) {
    auto it = counted.Keys().begin();
    std::advance(it, static_cast<long>(random() % counted.Keys().size()));
    // The key is copied because Move erases the element that it points to.
    const std::int64_t from = *it;
    // The upper half of a key is its score, so a score of 7 becomes 8 to 1007. The sum is made in
    // 64 bits and capped before it is narrowed.
    const auto score = static_cast<std::int32_t>(
        std::min<std::int64_t>(INT32_MAX, (from >> 32) + 1 + static_cast<std::int64_t>(random() % 1000)));
    counted.Move(from, RankTree::SortKey(score, sequence++));
  }
  for (std::int64_t key : counted.Keys()) ASSERT_EQ(counted.CountAbove(key), counted.TrueCountAbove(key)) << key;
}

TEST(RankTree, ChangesComeInLockOrderAndCancelInsideABand) {
  const std::int64_t from = RankTree::SortKey(1000, 1);
  const std::int64_t to = RankTree::SortKey(1001, 2);
  const auto changes = RankTree::Changes(from, to);
  // Scores 1000 and 1001 differ in the low byte only: the four levels below it change, the rest stay.
  EXPECT_EQ(changes.size(), 2u * 4u);
  // The comparison is strict, so it also proves that no band of a level appears twice.
  for (size_t i = 1; i < changes.size(); ++i)
    EXPECT_TRUE(changes[i - 1].level < changes[i].level ||
                (changes[i - 1].level == changes[i].level && changes[i - 1].band < changes[i].band));
  // A new key leaves no band, so it has one change per level.
  EXPECT_EQ(RankTree::Changes(std::nullopt, to).size(), static_cast<size_t>(RankTree::kLevels));
}

}  // namespace
}  // namespace Project::Service
