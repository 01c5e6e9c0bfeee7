/*
 * Plays tweens and sequences on plain scene objects by stepping frames of a sixtieth of a second,
 * then compares positions, callback logs and completion counts with values worked out by hand.
 * Linear easing is chosen where a position is checked partway, so that it is proportional to the
 * time passed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/tweens.h"

using namespace Engine;

namespace {
struct Fixture {
  Runtime rt;
  Object& o = rt.ActiveScene().CreateObject("o");
};
}  // namespace

TEST(Tween, ReachesEndValuesAndCompletesOnce) {
  Fixture f;
  int completed = 0;
  Tweens::LocalMove(f.o, {100, 50, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  f.rt.StepFrames(15);
  EXPECT_NEAR(f.o.localPosition.x, 50, 0.01);
  f.rt.StepFrames(15);
  EXPECT_FLOAT_EQ(f.o.localPosition.x, 100);
  EXPECT_FLOAT_EQ(f.o.localPosition.y, 50);
  // Half a second more after the end would expose a second completion or a finished tween that
  // stays in the active list.
  f.rt.StepFrames(30);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(f.rt.tweens().ActiveCount(), 0u);
}

TEST(Tween, EasingShapesProgress) {
  struct Case {
    Ease ease;
    float atHalf;
  } cases[] = {{Ease::Linear, 0.5f}, {Ease::InQuad, 0.25f}, {Ease::OutQuad, 0.75f}, {Ease::InOutQuad, 0.5f}};
  // At half time InQuad gives 0.5 * 0.5 = 0.25, and OutQuad mirrors it as 1 - 0.25 = 0.75.
  for (auto c : cases) EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5) << static_cast<int>(c.ease);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots before settling
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutBack, 1.0f), 1.0f);
}

TEST(Tween, SequencePlaysInOrderWithJoinIntervalAndCallbacks) {
  Fixture f;
  Object& other = f.rt.ActiveScene().CreateObject("other");
  std::vector<std::string> log;
  Tween& seq = Tweens::Sequence();
  // Join starts the scale together with the move appended before it, so the interval begins at
  // 0.25 s and the callback is due at 0.5 s.
  seq.Append(Tweens::LocalMove(f.o, {60, 0, 0}, 0.25f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("move"); }))
      .Join(Tweens::Scale(other, 2.0f, 0.25f).OnComplete([&] { log.push_back("scale"); }))
      .AppendInterval(0.25f)
      .AppendCallback([&] { log.push_back("callback"); })
      .OnComplete([&] { log.push_back("done"); });
  f.rt.StepFrames(15);  // 0.25 s: both first tweens end together
  EXPECT_EQ(log, (std::vector<std::string>{"move", "scale"}));
  EXPECT_FLOAT_EQ(other.localScale.x, 2.0f);
  // 29 frames in all are about 0.483 s, just short of the callback; the five after them reach
  // about 0.567 s.
  f.rt.StepFrames(14);
  EXPECT_EQ(log.size(), 2u);  // still in the interval
  f.rt.StepFrames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"move", "scale", "callback", "done"}));
}

TEST(Tween, KillStopsWithoutCompletingAndKillCompleteJumpsToTheEnd) {
  Fixture f;
  int completed = 0;
  Tweens::LocalMove(f.o, {100, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
  f.rt.StepFrames(10);
  float x = f.o.localPosition.x;
  // Kill returns how many tweens it stopped. Without the second argument the object stays where
  // the last frame left it.
  EXPECT_EQ(Tweens::Kill(f.o), 1);
  f.rt.StepFrames(60);
  EXPECT_FLOAT_EQ(f.o.localPosition.x, x);
  EXPECT_EQ(completed, 0);

  Tweens::LocalMove(f.o, {-20, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
  f.rt.StepFrames(2);
  Tweens::Kill(f.o, true);
  EXPECT_FLOAT_EQ(f.o.localPosition.x, -20);
  EXPECT_EQ(completed, 1);
}

TEST(Tween, LoopsDelaysUnscaledTimeAndDestroyedTargets) {
  Fixture f;
  // Two loops of 0.5 s, the second one backwards, fill exactly the 60 frames below.
  Tweens::LocalMove(f.o, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  f.rt.StepFrames(60);
  EXPECT_NEAR(f.o.localPosition.x, 0, 1e-4);  // there and back

  Object& late = f.rt.ActiveScene().CreateObject("late");
  Tweens::LocalMove(late, {10, 0, 0}, 0.5f).SetDelay(0.5f).SetUnscaled(true);
  // With game time stopped, only a tween on unscaled time can move. It needs 0.5 s of delay and
  // 0.5 s of motion, which is the 29 + 31 frames stepped here.
  Time::SetTimeScale(0);
  f.rt.StepFrames(29);
  EXPECT_FLOAT_EQ(late.localPosition.x, 0);  // still in its delay
  f.rt.StepFrames(31);
  EXPECT_FLOAT_EQ(late.localPosition.x, 10);
  Time::SetTimeScale(1);

  Object& gone = f.rt.ActiveScene().CreateObject("gone");
  // Loops of -1 repeat without end, so only the destruction of the target can bring the active
  // count to 0.
  Tweens::ShakeRotation(gone, 3.0f, {1, 1, 1}).SetLoops(-1);
  f.rt.StepFrames(2);
  gone.Destroy();
  f.rt.StepFrames(2);  // must not touch the freed object
  EXPECT_EQ(f.rt.tweens().ActiveCount(), 0u);
}

TEST(Tween, ASequenceCallbackSeesTheTimelineAtItsOwnTime) {
  Fixture f;
  float seen = -1;
  Tweens::Sequence()
      .Append(Tweens::LocalMove(f.o, {100, 0, 0}, 1.0f).SetEase(Ease::Linear))
      .InsertCallback(0.26f, [&] { seen = f.o.localPosition.x; });
  f.rt.StepFrames(16);  // 0.2667 s: the frame passes the callback's time
  // The callback must see the move at 0.26 s, x = 26, and not at the frame's own time, x = 26.67.
  // The sequence therefore has to stop at the callback's time before it goes on to the end of the
  // frame.
  EXPECT_NEAR(seen, 26, 0.01);
  EXPECT_NEAR(f.o.localPosition.x, 26.67, 0.01);
}

TEST(Tween, AYoyoSequencePlaysItsCallbacksBackOnTheWayBack) {
  Fixture f;
  std::vector<std::string> log;
  int completed = 0;
  Tweens::Sequence()
      .Append(Tweens::LocalMove(f.o, {10, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .InsertCallback(0.25f, [&] { log.push_back("middle at " + std::to_string(std::lround(f.o.localPosition.x))); })
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([&] { ++completed; });
  f.rt.StepFrames(30);
  EXPECT_FLOAT_EQ(f.o.localPosition.x, 10);
  f.rt.StepFrames(20);
  // Twenty frames after the turn are 0.333 s, two thirds of the way back, so x is about 3.33.
  EXPECT_NEAR(f.o.localPosition.x, 10 - 20 / 60.0f / 0.5f * 10, 0.01);  // on its way back
  f.rt.StepFrames(30);
  EXPECT_FLOAT_EQ(f.o.localPosition.x, 0);
  // The callback sits at the middle of the timeline, so it is passed at x = 5 in both directions.
  // Completion is counted once, after both loops.
  EXPECT_EQ(log, (std::vector<std::string>{"middle at 5", "middle at 5"}));
  EXPECT_EQ(completed, 1);
}
