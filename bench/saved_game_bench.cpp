// The saved game: writing it after a move (the document built from the skeleton and stored in a store
// file, one commit), building the document alone, restoring it when the board is built (read, parsed,
// laid out; the stored document stays), and the start of a game in the gameplay scene with a saved game and without one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_config.h"
#include "bench/temp_store.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "engine/ui/event_system.h"
#include "game/board/game_board_generator.h"
#include "game/board/game_play.h"
#include "game/board/game_progress_manager.h"
#include "game/screens/game_controller.h"
#include "game/shapes/block_shape_spawner.h"
#include "scenes/scene_catalog.h"

namespace {
using namespace Project::Game;

// The current store for one benchmark: a file of its own, with logging off while it lives, as in the
// game once its logo scene has run.
class TempStore {
 public:
  TempStore() {
    Engine::Log::SetEnabled(false);
    Engine::Prefs::SetCurrent(&file_.Store());
  }
  ~TempStore() {
    Engine::Log::SetEnabled(true);
    Engine::Prefs::SetCurrent(nullptr);
  }
  Engine::Prefs& Store() { return file_.Store(); }

 private:
  Bench::TempStore file_{"saved_game_bench"};
};

// The gameplay scene of a CLASSIC game in progress: half the board filled, a full tray.
class SavedGameWorld {
 public:
  explicit SavedGameWorld(bool fillBoard = true) {
    Engine::Random::Seed(5);
    GameController::gameMode() = GameMode::CLASSIC;
    game = Bench::GameRuntime();
    rt = &game->runtime();
    rt->scenes().LoadSceneNow("MainScene");
    rt->StepFrames(60);
    play = GamePlay::Instance();
    progress = GameProgressManager::Instance();
    progress->willSave = true;
    if (fillBoard)
      for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
          if ((r + c) % 2 == 0) play->CellAt(r, c)->ConvertToFilledBlock((r * 10 + c) % 40);
  }
  ~SavedGameWorld() { game.reset(); }

  std::unique_ptr<Scenes::GameRuntime> game;
  Engine::Runtime* rt = nullptr;
  GamePlay* play = nullptr;
  GameProgressManager* progress = nullptr;
};

void BM_SaveGame(benchmark::State& state) {
  TempStore store;
  if (!store.Store().IsPersistent()) state.SkipWithError("no store file could be made in /tmp");
  SavedGameWorld world;
  for (auto _ : state) world.progress->SaveGame();
  state.counters["bytes"] = static_cast<double>(store.Store().GetString("GameProgressCLASSIC", "").size());
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_BuildSaveDocument(benchmark::State& state) {
  TempStore store;
  SavedGameWorld world;
  for (auto _ : state) benchmark::DoNotOptimize(world.progress->BuildSaveDocument());
}
BENCHMARK(BM_BuildSaveDocument)->Unit(benchmark::kMicrosecond);

// Reading the stored document and laying it out on the board (with the score it restores, which leaves
// the stored document as it is): what building the board adds when there is a saved game.
void BM_RestoreSavedGame(benchmark::State& state) {
  TempStore store;
  if (!store.Store().IsPersistent()) state.SkipWithError("no store file could be made in /tmp");
  SavedGameWorld world;
  GameBoardGenerator& generator = GameBoardGenerator::Checked();
  const std::string document = world.progress->BuildSaveDocument().value_or("");
  int laidOut = 0;
  for (auto _ : state) {
    state.PauseTiming();
    store.Store().SetString("GameProgressCLASSIC", document);
    for (const auto& cell : world.play->blockGrid) cell->ClearBlock();
    if (++laidOut % 200 == 0) world.rt->StepFrames(1);  // lets the score's count-ups finish
    state.ResumeTiming();
    generator.previousSessionData = world.progress->GetPreviousSessionData();
    generator.SetupPreviousSessionBoard();
  }
  if (world.play->CellAt(0, 0)->blockID < 0) state.SkipWithError("the saved board was not laid out");
}
BENCHMARK(BM_RestoreSavedGame)->Unit(benchmark::kMicrosecond);

// The gameplay scene loaded and run until the tray is there (0.5 s), on a store with or without a
// saved game of half a board.
void BM_GameStart(benchmark::State& state) {
  const bool withSave = state.range(0) != 0;
  TempStore store;
  std::string document;
  {
    SavedGameWorld source;
    document = source.progress->BuildSaveDocument().value_or("");
  }
  for (auto _ : state) {
    state.PauseTiming();
    if (withSave) store.Store().SetString("GameProgressCLASSIC", document);
    else store.Store().DeleteKey("GameProgressCLASSIC");
    Engine::Random::Seed(5);
    auto game = Bench::GameRuntime();
    Engine::Runtime* rt = &game->runtime();
    state.ResumeTiming();
    rt->scenes().LoadSceneNow("MainScene");
    rt->StepFrames(30);
    state.PauseTiming();
    if (withSave && GamePlay::Checked().CellAt(0, 0)->blockID < 0) state.SkipWithError("the saved game was not resumed");
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GameStart)->ArgName("saved")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
