#include <benchmark/benchmark.h>

#include "bench/bench_config.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/tweens.h"

namespace {
// A component with a little per-frame work, like a typical game behaviour.
class Spinner : public Engine::Component {
 public:
  void OnUpdate() override { object().localEulerAngles.z += 1.0f; }
};

// One frame of 2,000 objects with one component each and 200 running tweens.
void BM_EngineFrame(benchmark::State& state) {
  Engine::Runtime rt{Bench::GameConfig()};
  Engine::Object& root = rt.ActiveScene().CreateObject("root");
  std::vector<Engine::Object*> objects;
  for (int i = 0; i < 2000; ++i) {
    Engine::Object& o = root.AddChild("o" + std::to_string(i));
    o.AddComponent<Spinner>();
    objects.push_back(&o);
  }
  for (int i = 0; i < 200; ++i)
    Engine::Tweens::LocalMove(*objects[static_cast<std::size_t>(i)], {100, 100, 0}, 1.0f).SetLoops(-1, Engine::LoopType::Yoyo);
  rt.StepFrames(1);
  for (auto _ : state) rt.Step(Engine::Time::kFixedStep);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EngineFrame);
}  // namespace
