// The yardstick for the leaderboard service's rank queries: the same board held in memory as an ordered
// set with subtree counts, whose rank query is logarithmic. A query reads the top 20 and one player's
// rank; an update moves one player to a higher score. Same sizes and positions as the service's runs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Best first: the higher score, then who reached it first, then the id.
using Key = std::tuple<std::int64_t, std::int64_t, std::int32_t>;  // (-score, reached at, id)
using RankedSet = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                   __gnu_pbds::tree_order_statistics_node_update>;

bool Smoke() { return std::getenv("BP_BENCH_SMOKE") != nullptr; }

struct Board {
  RankedSet ranked;
  std::vector<Key> keys;  // by id
  std::int64_t clock = 0;
};

// Scores skewed as a game's are: most players low, a few high.
Board Fill(int players) {
  Board board;
  std::mt19937 random(7);
  std::exponential_distribution<double> scores(1.0 / 4000);
  for (int id = 0; id < players; ++id) {
    const Key key{-static_cast<std::int64_t>(scores(random)), ++board.clock, id};
    board.ranked.insert(key);
    board.keys.push_back(key);
  }
  return board;
}

std::int32_t PlayerAt(const Board& board, const std::string& position) {
  const std::size_t size = board.ranked.size();
  const std::size_t place = position == "first" ? 0 : position == "middle" ? size / 2 : size - 1;
  return std::get<2>(*board.ranked.find_by_order(place));
}

void Query(benchmark::State& state, int players, const std::string& position) {
  Board board = Fill(players);
  const std::int32_t id = PlayerAt(board, position);
  for (auto _ : state) {
    std::int64_t sum = 0;
    auto row = board.ranked.begin();
    for (int i = 0; i < 20 && row != board.ranked.end(); ++i, ++row) sum += std::get<0>(*row);
    benchmark::DoNotOptimize(sum + static_cast<std::int64_t>(board.ranked.order_of_key(board.keys[id])) + 1);
  }
}

void Update(benchmark::State& state, int players, const std::string& position) {
  Board board = Fill(players);
  const std::int32_t id = PlayerAt(board, position);
  for (auto _ : state) {
    Key& key = board.keys[id];
    board.ranked.erase(key);
    key = Key{std::get<0>(key) - 1, ++board.clock, id};
    board.ranked.insert(key);
  }
}

const bool kRegistered = [] {
  const std::vector<int> sizes = Smoke() ? std::vector<int>{100, 1000} : std::vector<int>{10000, 1000000};
  for (int players : sizes)
    for (const char* position : {"first", "middle", "last"}) {
      const std::string suffix = std::to_string(players) + "/" + position;
      benchmark::RegisterBenchmark(("BM_LeaderboardAnchorQuery/" + suffix).c_str(), Query, players,
                                   std::string(position));
      benchmark::RegisterBenchmark(("BM_LeaderboardAnchorUpdate/" + suffix).c_str(), Update, players,
                                   std::string(position));
    }
  return true;
}();

}  // namespace
