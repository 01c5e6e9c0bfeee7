// The profile's and the leaderboard's pictures, which the loading screen paints for the menu: the
// twelve avatars, the rank frames and emblems, and the medals, badges and row bars.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_config.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_library.h"
#include "scenes/avatar_art.h"
#include "scenes/leaderboard_art.h"
#include "scenes/profile_art.h"

namespace {
using Engine::SpriteLibrary;

// Only the avatars are registered, so repainting everything repaints them.
void BM_PaintAvatars(benchmark::State& state) {
  Engine::Runtime rt{Bench::GameConfig()};
  Scenes::AvatarArt::Register();
  int sprites = 0;
  for (auto _ : state) {
    sprites = SpriteLibrary::Repaint("");
    benchmark::DoNotOptimize(sprites);
  }
  state.counters["sprites"] = sprites;
}
BENCHMARK(BM_PaintAvatars)->Unit(benchmark::kMillisecond);

void BM_PaintRankAndBoardArt(benchmark::State& state, const std::string& prefix) {
  Engine::Runtime rt{Bench::GameConfig()};
  Scenes::ProfileArt::Register();
  Scenes::LeaderboardArt::Register();
  int sprites = 0;
  for (auto _ : state) {
    sprites = SpriteLibrary::Repaint(prefix);
    benchmark::DoNotOptimize(sprites);
  }
  state.counters["sprites"] = sprites;
}
BENCHMARK_CAPTURE(BM_PaintRankAndBoardArt, profile, std::string("profile_"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintRankAndBoardArt, leaderboard, std::string("leaderboard_"))->Unit(benchmark::kMillisecond);

}  // namespace
