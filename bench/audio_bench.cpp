// Making the game's sounds: every effect of GameSounds (all together and one by one), composing the
// background music, rendering it whole, and rendering it in the steps MusicComposer spreads over frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "game/screens/background_score.h"
#include "game/screens/game_sounds.h"
#include "game/screens/sound_maker.h"

namespace {
using Project::Game::BackgroundScore;
using Project::Game::GameSounds;

void BM_MakeAllEffects(benchmark::State& state) {
  std::size_t frames = 0;
  for (auto _ : state) {
    frames = 0;
    for (const std::string& name : GameSounds::Names()) frames += GameSounds::Make(name).size() / 2;
    benchmark::DoNotOptimize(frames);
  }
  state.counters["clips"] = static_cast<double>(GameSounds::Names().size());
  state.counters["seconds_of_sound"] = static_cast<double>(frames) / 44100.0;
}
BENCHMARK(BM_MakeAllEffects)->Unit(benchmark::kMillisecond);

void BM_MakeEffect(benchmark::State& state, const std::string& name) {
  for (auto _ : state) benchmark::DoNotOptimize(GameSounds::Make(name));
}
const bool kEachEffect = [] {
  for (const std::string& name : GameSounds::Names())
    benchmark::RegisterBenchmark(("BM_MakeEffect/" + name).c_str(), BM_MakeEffect, name)->Unit(benchmark::kMicrosecond);
  return true;
}();

void BM_ComposeMusic(benchmark::State& state) {
  std::size_t notes = 0;
  for (auto _ : state) {
    BackgroundScore score;
    notes = score.NoteCount();
    benchmark::DoNotOptimize(notes);
  }
  state.counters["notes"] = static_cast<double>(notes);
}
BENCHMARK(BM_ComposeMusic)->Unit(benchmark::kMicrosecond);

void BM_RenderMusicWhole(benchmark::State& state) {
  for (auto _ : state) {
    BackgroundScore score;
    benchmark::DoNotOptimize(score.TakeSamples());
  }
  state.counters["loop_seconds"] = BackgroundScore::kLoopSeconds;
}
BENCHMARK(BM_RenderMusicWhole)->Unit(benchmark::kMillisecond);

// The music rendered in pieces of a given size: the total, the number of pieces and the longest.
void BM_RenderMusicInSteps(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double longest = 0;
  int steps = 0;
  for (auto _ : state) {
    BackgroundScore score;
    steps = 0;
    bool done = false;
    while (!done) {
      const auto t0 = Clock::now();
      done = score.Render(static_cast<std::size_t>(state.range(0)));
      longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      ++steps;
    }
    benchmark::DoNotOptimize(score.TakeSamples());
  }
  state.counters["pieces"] = steps;
  state.counters["longest_piece_ms"] = longest;
}
BENCHMARK(BM_RenderMusicInSteps)->Arg(40000)->Arg(400000)->Unit(benchmark::kMillisecond);

// What a start pays: every effect and the music asked for ahead, then made one frame's budget at a time
// as SoundMaker does. Counts the frames it takes and the longest one (a single effect is one piece, so a
// frame can run past the budget by the largest effect). Runs once: the clips are made once per program.
void BM_SoundMakerFrames(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double longest = 0;
  int frames = 0;
  for (auto _ : state) {
    GameSounds::Ahead(GameSounds::Names());
    GameSounds::Music();
    bool done = false;
    while (!done) {
      const auto t0 = Clock::now();
      done = GameSounds::MakePending(Project::Game::SoundMaker::kMillisecondsPerFrame);
      longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      ++frames;
    }
  }
  state.counters["frames"] = frames;
  state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_SoundMakerFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
