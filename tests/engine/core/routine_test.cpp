/*
 * Checks on which frame routines and invokes run, and what stops them. Routines are coroutines
 * started on a component; they run at once up to their first wait and are resumed by the runtime's
 * frames. The tests step a fixed number of frames at 60 per second and compare frame numbers, so
 * no real time passes. Disabling or destroying the component, or stopping the routine by its id,
 * must end the work for good.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

using namespace Engine;

namespace {
// A bare component to run routines and invokes on.
class Host : public Component {};

// The result is written through a pointer, so the target must outlive the routine.
Routine WaitThenMark(double seconds, bool realtime, std::uint64_t* resumedFrame) {
  if (realtime)
    co_await WaitForSecondsRealtime{seconds};
  else
    co_await WaitForSeconds{seconds};
  *resumedFrame = Time::frameCount();
}

// Never returns by itself: it marks the current frame at once, then each later frame until it is
// stopped.
Routine MarkEachFrame(std::vector<std::uint64_t>* frames) {
  for (;;) {
    frames->push_back(Time::frameCount());
    co_await NextFrame{};
  }
}

// The runtime is declared first because the host reference is initialised from it.
struct Fixture {
  Runtime rt;
  Host& host = rt.ActiveScene().CreateObject("host").AddComponent<Host>();
};
}  // namespace

TEST(Routine, TimedWaitsResumeOnTheRightFrame) {
  struct Case {
    double seconds;
    std::uint64_t framesLater;
  } cases[] = {{0.5, 30}, {0.0, 1}, {1.0 / 60, 1}, {0.1, 6}};
  // The expected counts are seconds times 60, as in 0.1 * 60 = 6, except that a wait of zero still
  // takes one frame.
  for (auto c : cases) {
    Fixture f;
    // Moves the frame count off 0, so that a resumed value of 0 can only mean "not yet".
    f.rt.StepFrames(1);
    std::uint64_t start = Time::frameCount(), resumed = 0;
    f.host.StartRoutine(WaitThenMark(c.seconds, false, &resumed));
    EXPECT_EQ(resumed, 0u) << "a wait never resumes at once";
    f.rt.StepFrames(static_cast<int>(c.framesLater) + 2);
    EXPECT_EQ(resumed, start + c.framesLater) << c.seconds;
  }
}

TEST(Routine, GameTimeWaitsStandStillAtTimeScaleZeroButRealtimeWaitsDoNot) {
  Fixture f;
  std::uint64_t game = 0, real = 0;
  f.host.StartRoutine(WaitThenMark(0.5, false, &game));
  f.host.StartRoutine(WaitThenMark(0.5, true, &real));
  // The time scale is static, so it is set back to 1 below, which also lets the game-time wait
  // finish.
  Time::SetTimeScale(0);
  f.rt.StepFrames(60);
  EXPECT_EQ(game, 0u);
  EXPECT_NE(real, 0u);
  Time::SetTimeScale(1);
  // The wait needs 30 frames of game time; one more leaves room for rounding.
  f.rt.StepFrames(31);
  EXPECT_NE(game, 0u);
}

TEST(Routine, StopsWithoutResumingWhenDisabledOrDestroyed) {
  Fixture f;
  std::vector<std::uint64_t> frames;
  f.host.StartRoutine(MarkEachFrame(&frames));
  f.rt.StepFrames(2);
  EXPECT_EQ(frames.size(), 3u);  // at start, then once per frame
  f.host.SetEnabled(false);
  f.rt.StepFrames(3);
  EXPECT_EQ(frames.size(), 3u);
  f.host.SetEnabled(true);  // re-enabling does not bring a stopped routine back
  f.rt.StepFrames(1);
  EXPECT_EQ(frames.size(), 3u);

  f.host.StartRoutine(MarkEachFrame(&frames));
  // The second routine marked one frame when it started, which makes four; destroying its object
  // must prevent a fifth.
  f.host.object().Destroy();
  f.rt.StepFrames(2);
  EXPECT_EQ(frames.size(), 4u);
}

TEST(Routine, EndOfFrameAndUntilWaits) {
  Fixture f;
  std::vector<std::string> order;
  bool flag = false;
  // A coroutine lambda reads its captures from the lambda object, so it is kept in a named local
  // that outlives the waits.
  auto endOfFrame = [&]() -> Routine {
    co_await WaitForEndOfFrame{};
    order.push_back("end of frame " + std::to_string(Time::frameCount()));
  };
  auto until = [&]() -> Routine {
    co_await WaitUntil{[&] { return flag; }};
    order.push_back("until " + std::to_string(Time::frameCount()));
  };
  f.rt.StepFrames(1);
  f.host.StartRoutine(endOfFrame());
  f.host.StartRoutine(until());
  f.rt.StepFrames(2);
  flag = true;
  f.rt.StepFrames(1);
  // Both start after frame 1. The flag is still false in frames 2 and 3 and becomes true before
  // frame 4.
  EXPECT_EQ(order, (std::vector<std::string>{"end of frame 2", "until 4"}));
}

TEST(Invoke, CadenceAndCancel) {
  Fixture f;
  std::vector<std::uint64_t> ticks;
  int once = 0;
  f.host.InvokeRepeating("tick", 0.1f, 0.1f, [&] { ticks.push_back(Time::frameCount()); });
  f.host.Invoke("once", 0.25f, [&] { ++once; });
  f.rt.StepFrames(30);
  // 0.1 s is 6 frames, for the first delay and for the interval alike.
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{6, 12, 18, 24, 30}));
  EXPECT_EQ(once, 1);
  EXPECT_TRUE(f.host.IsInvoking("tick"));
  f.host.CancelInvoke("tick");
  // Without the cancel, these 12 frames would add ticks at 36 and 42.
  f.rt.StepFrames(12);
  EXPECT_EQ(ticks.size(), 5u);
  EXPECT_FALSE(f.host.IsInvoking("tick"));
}

TEST(Invoke, DisablingTheComponentCancelsItsInvokes) {
  Fixture f;
  int calls = 0;
  f.host.InvokeRepeating("tick", 0.0f, 0.1f, [&] { ++calls; });
  f.rt.StepFrames(1);
  EXPECT_EQ(calls, 1);
  f.host.object().SetActive(false);
  f.host.object().SetActive(true);
  f.rt.StepFrames(20);
  // The invoke would have come round again every 6 frames, so 20 frames are enough to show it is
  // gone.
  EXPECT_EQ(calls, 1);
}

namespace {
// Starts a routine and an invoke from its creation hook, before OnEnable, and may then switch itself off.
class EagerHost : public Component {
 public:
  EagerHost(std::vector<std::uint64_t>* frames, int* calls, bool switchOff)
      : frames_(frames), calls_(calls), switchOff_(switchOff) {}
  // Switching off comes last, so that it has a running routine and a pending invoke to cancel.
  void OnCreate() override {
    StartRoutine(MarkEachFrame(frames_));
    InvokeRepeating("tick", 0.0f, 0.1f, [this] { ++*calls_; });
    if (switchOff_) SetEnabled(false);
  }

 private:
  std::vector<std::uint64_t>* frames_;
  int* calls_;
  bool switchOff_;
};
}  // namespace

TEST(Routine, StartedFromTheCreationHookRunsUnlessTheHookSwitchesItsComponentOff) {
  for (bool switchOff : {false, true}) {
    Runtime rt;
    std::vector<std::uint64_t> frames;
    int calls = 0;
    rt.ActiveScene().CreateObject("o").AddComponent<EagerHost>(&frames, &calls, switchOff);
    rt.StepFrames(3);
    // A routine runs up to its first wait when started; switched off, it never resumes.
    EXPECT_EQ(frames.size(), switchOff ? 1u : 4u) << switchOff;
    // The invoke is due in the first frame and then every 6 frames, so three frames see it once.
    EXPECT_EQ(calls, switchOff ? 0 : 1) << switchOff;
  }
}

TEST(Routine, AnUntilPredicateMayStopItsOwnRoutine) {
  Fixture f;
  bool resumed = false;
  // Captured by reference, because StartRoutine returns the id only after the body has run to its
  // first wait.
  RoutineId id = 0;
  auto waiting = [&]() -> Routine {
    co_await WaitUntil{[&] {
      f.host.StopRoutine(id);
      // The predicate reports the wait as over although it has just stopped the routine; the stop
      // has to win.
      return true;
    }};
    resumed = true;
  };
  id = f.host.StartRoutine(waiting());
  f.rt.StepFrames(3);
  EXPECT_FALSE(resumed);

  // Disabling the component from the predicate stops the routine the same way.
  auto switchingOff = [&]() -> Routine {
    co_await WaitUntil{[&] {
      f.host.SetEnabled(false);
      return true;
    }};
    resumed = true;
  };
  f.host.StartRoutine(switchingOff());
  f.rt.StepFrames(3);
  EXPECT_FALSE(resumed);
}
