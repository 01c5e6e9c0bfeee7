// The cost of a move's saving on the main thread: ten keys written one by one, each its own commit,
// against the same ten keys written in one batch, on a store file in a fresh temporary folder.
#include <benchmark/benchmark.h>
#include <string>

#include "bench/temp_store.h"
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_batch.h"

namespace {
constexpr int kWritesPerMove = 10;

using Bench::TempStore;

// What a move saves: the board, the score and a handful of counters.
void WriteMove(Engine::Prefs& store, int move) {
  store.SetString("GameProgressCLASSIC", std::string(200, static_cast<char>('a' + move % 26)));
  for (int key = 1; key < kWritesPerMove; ++key) store.SetInt("Counter" + std::to_string(key), move + key);
}

void BM_TenWritesOneByOne(benchmark::State& state) {
  TempStore temp("prefs_bench");
  if (!temp.Store().IsPersistent()) state.SkipWithError("no store file could be made in /tmp");
  int move = 0;
  for (auto _ : state) WriteMove(temp.Store(), ++move);
  state.SetItemsProcessed(state.iterations() * kWritesPerMove);
}
BENCHMARK(BM_TenWritesOneByOne)->Unit(benchmark::kMicrosecond);

void BM_TenWritesInOneBatch(benchmark::State& state) {
  TempStore temp("prefs_bench");
  if (!temp.Store().IsPersistent()) state.SkipWithError("no store file could be made in /tmp");
  int move = 0;
  for (auto _ : state) {
    Engine::PrefsBatch batch(temp.Store());
    WriteMove(temp.Store(), ++move);
  }
  state.SetItemsProcessed(state.iterations() * kWritesPerMove);
}
BENCHMARK(BM_TenWritesInOneBatch)->Unit(benchmark::kMicrosecond);

}  // namespace
