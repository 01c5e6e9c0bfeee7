/*
 * Checks the curve that flies an object to a target: first the formulas alone, then a timed flight
 * with its callback, then the choice of the random control point. Time comes from the number of
 * frames stepped, and seeding Random makes the path repeatable.
 */
#include "game/foundation/curve_helper.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/random.h"

namespace Project::Game {
namespace {

TEST(CurveHelper, QuadraticCurveRunsFromStartThroughTheControlPointToTheEnd) {
  const Engine::Vec3 a{0, 0, 0}, b{2, 4, 0}, c{4, 0, 0};
  EXPECT_EQ(CurveHelper::QuadraticCurve(a, b, c, 0), a);
  EXPECT_EQ(CurveHelper::QuadraticCurve(a, b, c, 1), c);
  // Halfway, the weights are 1/4, 1/2 and 1/4, so y is half of 4. The curve is pulled towards the
  // control point without touching it.
  EXPECT_EQ(CurveHelper::QuadraticCurve(a, b, c, 0.5f), (Engine::Vec3{2, 2, 0}));
  EXPECT_EQ(CurveHelper::Lerp(a, c, 1.5f), (Engine::Vec3{6, 0, 0}));  // not clamped
}

TEST(CurveHelper, FlightReachesTheEndAfterItsDurationAndCallsBackOnce) {
  Engine::Random::Seed(11);
  Engine::Runtime rt;
  Engine::Object& coin = rt.ActiveScene().CreateObject("Coin");
  coin.SetWorldPosition({1, -2, 0});
  auto& curve = coin.AddComponent<CurveHelper>();
  rt.StepFrames(1);  // the start point is taken on the first frame
  int calls = 0;
  const Engine::Vec3 end{-1.5f, 3, 0};
  curve.CurveMove(end, 0.5f, [&] { ++calls; });
  rt.StepFrames(29);  // 0.483 s
  EXPECT_EQ(calls, 0);
  rt.StepFrames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(curve._isStarted);
  EXPECT_LT((coin.WorldPosition() - end).Length(), 0.5f);  // the last frame may overshoot a little
  // Further frames must not call back again.
  rt.StepFrames(10);
  EXPECT_EQ(calls, 1);
}

TEST(CurveHelper, ControlPointIsDrawnInTheDocumentedOrder) {
  Engine::Runtime rt;
  auto& curve = rt.ActiveScene().CreateObject("Coin").AddComponent<CurveHelper>();
  // Set by hand because no frame has run to take the start point.
  curve._startPos = {2, 1, 0};
  const Engine::Vec3 end{-1, 4, 0};
  Engine::Random::Seed(5);
  curve.CurveMove(end, 1.0f, {});
  // The same seed replays the same numbers, so these four draws match only if CurveMove makes them
  // in this order and with these bounds.
  Engine::Random::Seed(5);
  const float a = Engine::Random::Range(end.x, 2.0f);
  const float b = Engine::Random::Range(end.x, 2.0f);
  const float x = Engine::Random::Range(-2 * a, 2 * b);
  const float y = Engine::Random::Range(end.y, 1.0f);
  EXPECT_EQ(curve._randomPos, (Engine::Vec3{x, y, 0}));
}

}  // namespace
}  // namespace Project::Game
