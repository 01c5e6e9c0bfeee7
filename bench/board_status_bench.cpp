// The board status test (which of the three tray shapes fit anywhere) on half-full boards: the
// mask-based GamePlay test against the plain search that looks up every landing cell in blockGrid,
// both as the game describes it (every shape on every empty cell) and stopping at a shape's first fit.
// All run over the same 64 boards and trays of three catalogue shapes.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/bench_config.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/board/game_play.h"
#include "game/shapes/shape_catalogue.h"
#include "tests/support/literal_board_fit.h"

namespace {
using Project::Game::Block;
using Project::Game::GamePlay;
using Project::Game::ShapeInfo;

struct Case {
  std::vector<bool> filled;
  std::vector<ShapeInfo*> tray;
};

// A 10 x 10 board, every cell filled with probability 1/2, and trays of three catalogue shapes.
class StatusWorld {
 public:
  StatusWorld() {
    Engine::Object& root = rt.ActiveScene().CreateObject("GamePlay");
    play = &root.AddComponent<GamePlay>();
    play->SetEnabled(false);
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c) {
        Block& cell = root.AddChild("Block-" + std::to_string(r) + "-" + std::to_string(c)).AddComponent<Block>();
        cell.rowID = r;
        cell.columnID = c;
        play->blockGrid.emplace_back(&cell);
      }
    std::vector<ShapeInfo*> shapes;
    for (const auto& t : Project::Game::ShapeCatalogue::Main().Templates())
      shapes.push_back(t.Instantiate(nullptr).GetComponent<ShapeInfo>());
    std::mt19937 rng(7);
    std::bernoulli_distribution half(0.5);
    for (int k = 0; k < 64; ++k) {
      Case c;
      for (int i = 0; i < 100; ++i) c.filled.push_back(half(rng));
      for (int s = 0; s < 3; ++s) c.tray.push_back(shapes[rng() % shapes.size()]);
      cases.push_back(std::move(c));
    }
  }
  const Case& Load(std::size_t k) {
    const Case& c = cases[k % cases.size()];
    for (std::size_t i = 0; i < 100; ++i) play->blockGrid[i]->isFilled = c.filled[i];
    return c;
  }

  Engine::Runtime rt{Bench::GameConfig()};
  GamePlay* play = nullptr;
  std::vector<Case> cases;
};

// Loading a board costs the same in both, so each benchmark loads one board and then runs the test
// on it many times over before moving to the next.
constexpr int kRunsPerBoard = 64;

void BM_BoardStatusLiteral(benchmark::State& state) {
  StatusWorld w;
  std::size_t k = 0;
  while (state.KeepRunningBatch(kRunsPerBoard)) {
    const Case& c = w.Load(k++);
    for (int i = 0; i < kRunsPerBoard; ++i)
      benchmark::DoNotOptimize(TestSupport::LiteralBoardFit::CheckShapeCanNotPlace(w.play->blockGrid, c.tray));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoardStatusLiteral);

// The plain search again, but giving up on a shape at its first fitting cell (a fairer yardstick).
void BM_BoardStatusLiteralEarlyExit(benchmark::State& state) {
  StatusWorld w;
  std::size_t k = 0;
  while (state.KeepRunningBatch(kRunsPerBoard)) {
    const Case& c = w.Load(k++);
    for (int i = 0; i < kRunsPerBoard; ++i)
      benchmark::DoNotOptimize(
          TestSupport::LiteralBoardFit::CheckShapeCanNotPlaceEarlyExit(w.play->blockGrid, c.tray));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoardStatusLiteralEarlyExit);

void BM_BoardStatusMask(benchmark::State& state) {
  StatusWorld w;
  std::size_t k = 0;
  while (state.KeepRunningBatch(kRunsPerBoard)) {
    const Case& c = w.Load(k++);
    for (int i = 0; i < kRunsPerBoard; ++i) benchmark::DoNotOptimize(w.play->CheckShapeCanNotPlace(c.tray));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoardStatusMask);
}  // namespace
