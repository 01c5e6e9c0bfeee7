// The frames of one move in the gameplay scene, each timed on its own (no renderer is installed, so the
// offscreen picture is left out): an idle game frame, one drag step with its preview, the drop (placing,
// the board check at the end of that frame, a clear of a row and a column with their falling pieces),
// the frame after it while the pieces fly, and the scoring frame half a second later (the score with its
// count-ups and the refill of the empty tray).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

#include "bench/bench_config.h"
#include "engine/core/canvas_space.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/event_system.h"
#include "game/board/game_play.h"
#include "game/screens/place_command.h"
#include "game/shapes/block_art.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/shape_info.h"
#include "scenes/scene_catalog.h"

namespace {
using namespace Project::Game;

// A game with a row and a column one block short of full, a single block alone in the tray, held over
// the gap's neighbour.
class MoveWorld {
 public:
  MoveWorld() {
    Engine::Random::Seed(3);
    prefs.Open(":memory:");
    Engine::Prefs::SetCurrent(&prefs);
    game = Bench::GameRuntime();
    rt = &game->runtime();
    rt->scenes().LoadSceneNow("MainScene");
    rt->StepFrames(60);
    play = GamePlay::Instance();
    spawner = BlockShapeSpawner::FindExisting();
    const Engine::Sprite* look = Engine::SpriteLibrary::Find(BlockArt::kRuby);
    for (int i = 0; i < 10; ++i) {
      if (i == 4) continue;
      play->CellAt(4, i)->SetBlockImage(look, 99);
      play->CellAt(i, 4)->SetBlockImage(look, 99);
    }
    for (ShapeInfo* s : spawner->TrayShapes()) s->object().Destroy();
    rt->StepFrames(1);
    spawner->CreateShapeWithID(spawner->ShapeContainers[0].get(), 0, 0);
    rt->StepFrames(30);
    ShapeInfo* shape = spawner->ShapeInSlot(0);
    const Engine::Rect box = shape->object().ScreenRect();
    Engine::Vec2 press{box.x + box.w / 2, box.y + box.h / 2};
    events().PointerDown(press);
    rt->StepFrames(1);
    Move(press + Engine::Vec2{0, -30});
    Move(PlaceCommand::FingerFor(*shape, *play->CellAt(3, 4)));
    gap = PlaceCommand::FingerFor(*shape, *play->CellAt(4, 4));
  }
  ~MoveWorld() {
    game.reset();
    Engine::Prefs::SetCurrent(nullptr);
  }

  static Engine::EventSystem& events() { return *Engine::EventSystem::Current(); }
  void Move(Engine::Vec2 to) {
    for (int i = 0; i < 4; ++i) {
      events().PointerMove(to);
      rt->StepFrames(1);
    }
  }
  // Seconds of CPU the next frame takes.
  double TimedFrame() {
    const auto start = std::chrono::steady_clock::now();
    rt->StepFrames(1);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  Engine::Prefs prefs;
  std::unique_ptr<Scenes::GameRuntime> game;
  Engine::Runtime* rt = nullptr;
  GamePlay* play = nullptr;
  BlockShapeSpawner* spawner = nullptr;
  Engine::Vec2 gap;
};

void Run(benchmark::State& state, const std::function<double(MoveWorld&)>& frame) {
  for (auto _ : state) {
    MoveWorld world;
    state.SetIterationTime(frame(world));
  }
}

void BM_MoveIdleFrame(benchmark::State& state) {
  Run(state, [](MoveWorld& w) { return w.TimedFrame(); });
}

void BM_MoveDragFrame(benchmark::State& state) {
  Run(state, [](MoveWorld& w) {
    MoveWorld::events().PointerMove(w.gap);  // onto the gap: the preview and the broken row and column
    return w.TimedFrame();
  });
}

void BM_MoveDropFrame(benchmark::State& state) {
  Run(state, [](MoveWorld& w) {
    w.Move(w.gap);
    MoveWorld::events().PointerUp(w.gap);
    return w.TimedFrame();  // placing, then at the end of the frame the check and the clear of two lines
  });
}

void BM_MoveFallingPiecesFrame(benchmark::State& state) {
  Run(state, [](MoveWorld& w) {
    w.Move(w.gap);
    MoveWorld::events().PointerUp(w.gap);
    w.rt->StepFrames(1);
    return w.TimedFrame();
  });
}

void BM_MoveScoreFrame(benchmark::State& state) {
  Run(state, [](MoveWorld& w) {
    w.Move(w.gap);
    MoveWorld::events().PointerUp(w.gap);
    w.rt->StepFrames(1);
    const std::uint64_t before = w.play->lastMove.moves;
    for (int i = 0; i < 60; ++i) {
      const double t = w.TimedFrame();
      if (w.play->lastMove.moves != before) return t;  // the frame that scored the move
    }
    return 0.0;
  });
}

// Each iteration builds a whole game, so the count is fixed; a smoke run (BP_BENCH_SMOKE set) only checks
// that the benchmarks work and takes two.
const int kMoveIterations = std::getenv("BP_BENCH_SMOKE") ? 2 : 100;

BENCHMARK(BM_MoveIdleFrame)->UseManualTime()->Iterations(kMoveIterations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveDragFrame)->UseManualTime()->Iterations(kMoveIterations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveDropFrame)->UseManualTime()->Iterations(kMoveIterations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveFallingPiecesFrame)->UseManualTime()->Iterations(kMoveIterations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveScoreFrame)->UseManualTime()->Iterations(kMoveIterations)->Unit(benchmark::kMicrosecond);
}  // namespace
