// The runtime's answer to "when does the next thing need a frame", which lets an idle window sleep.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"

using namespace Engine;

namespace {
// An empty component: it adds no work of its own, so what falls due comes from the row being
// tested.
class Host : public Component {};

// Infinity compares equal to itself, so the rows can use it as an ordinary expected value.
constexpr double kNever = std::numeric_limits<double>::infinity();

// The seconds are taken by value because the coroutine keeps its own copy while suspended; a
// reference could outlive the caller's argument.
Routine WaitGame(double s) { co_await WaitForSeconds{s}; }
Routine WaitReal(double s) { co_await WaitForSecondsRealtime{s}; }
Routine WaitFrame() { co_await NextFrame{}; }
Routine WaitEnd() { co_await WaitForEndOfFrame{}; }
// The condition is never met, so the routine goes on needing a check in every frame.
Routine WaitCondition() { co_await WaitUntil{[] { return false; }}; }

struct Fixture {
  // A component that has not had its first frame is itself due at 0, which would hide the answer
  // of every other row.
  Fixture() { rt.StepFrames(1); }  // the host's first frame is behind it
  // The destructor body runs before the members go, so the scale is put back while rt still
  // exists.
  ~Fixture() { Time::SetTimeScale(1); }
  Runtime rt;
  // Declared after rt because its initializer uses rt.
  Host& host = rt.ActiveScene().CreateObject("host").AddComponent<Host>();
};
}  // namespace

// Due times are in real seconds. A game-time wait is divided by the time scale, so 2 s at 0.5 is
// due in 4, and at scale 0 it never ends; real-time waits ignore the scale.
TEST(SecondsUntilDue, SaysWhenTheNextWaitEndsAndNowForWhatNeedsEveryFrame) {
  struct Case {
    const char* name;
    float timeScale;
    std::function<void(Fixture&)> set;
    double due;
  } cases[] = {
      {"nothing waits", 1, [](Fixture&) {}, kNever},
      {"a game-time wait", 1, [](Fixture& f) { f.host.StartRoutine(WaitGame(2)); }, 2},
      {"a game-time wait at half speed", 0.5f, [](Fixture& f) { f.host.StartRoutine(WaitGame(2)); }, 4},
      {"a game-time wait while paused", 0, [](Fixture& f) { f.host.StartRoutine(WaitGame(2)); }, kNever},
      {"a real-time wait while paused", 0, [](Fixture& f) { f.host.StartRoutine(WaitReal(1.5)); }, 1.5},
      {"the earlier of two waits", 1,
       [](Fixture& f) {
         f.host.StartRoutine(WaitGame(3));
         // The shorter wait is started second, so the answer must be the minimum of 3 and 1, not
         // the first one found.
         f.host.StartRoutine(WaitReal(1));
       },
       1},
      {"an invoke", 1, [](Fixture& f) { f.host.Invoke("later", 0.75f, [] {}); }, 0.75},
      {"a repeating invoke", 1, [](Fixture& f) { f.host.InvokeRepeating("tick", 0.25f, 1, [] {}); }, 0.25},
      {"a delayed destroy", 1, [](Fixture& f) { f.rt.ActiveScene().CreateObject("x").Destroy(5); }, 5},
      {"a routine waiting for the next frame", 1, [](Fixture& f) { f.host.StartRoutine(WaitFrame()); }, 0},
      {"a routine waiting for the end of the frame", 1, [](Fixture& f) { f.host.StartRoutine(WaitEnd()); }, 0},
      {"a routine waiting for a condition", 1, [](Fixture& f) { f.host.StartRoutine(WaitCondition()); }, 0},
      {"a running tween", 1, [](Fixture& f) { Tweens::Scale(f.host.object(), 2.0f, 10); }, 0},
      {"a tween while paused", 0, [](Fixture& f) { Tweens::Scale(f.host.object(), 2.0f, 10); }, kNever},
      {"an unscaled tween while paused", 0,
       [](Fixture& f) { Tweens::Scale(f.host.object(), 2.0f, 10).SetUnscaled(true); }, 0},
      {"a game-time wait under a hold", 1,
       [](Fixture& f) {
         f.host.StartRoutine(WaitGame(2));
         // The hold comes after the wait has started and still stops it: the expected answer goes
         // from 2 to never.
         Time::SetHold("test", true);
       },
       kNever},
      {"a tween under a hold", 1,
       [](Fixture& f) {
         Tweens::Scale(f.host.object(), 2.0f, 10);
         Time::SetHold("test", true);
       },
       kNever},
      {"a real-time wait under a hold", 1,
       [](Fixture& f) {
         f.host.StartRoutine(WaitReal(1.5));
         // Real time runs on under a hold, so the 1.5 s remain due.
         Time::SetHold("test", true);
       },
       1.5},
      {"a component before its first frame", 1, [](Fixture& f) { f.rt.ActiveScene().CreateObject("new").AddComponent<Host>(); }, 0},
      {"a scene load asked for", 1,
       [](Fixture& f) {
         f.rt.scenes().Register("Next", [](Scene&) {});
         f.rt.scenes().LoadScene("Next");
       },
       0},
  };
  for (const Case& c : cases) {
    // A new fixture for each row keeps routines, tweens and holds from reaching the next one.
    Fixture f;
    // Set before the row's action, so that waits and tweens start under the scale being tested.
    Time::SetTimeScale(c.timeScale);
    c.set(f);
    EXPECT_DOUBLE_EQ(f.rt.SecondsUntilDue(), c.due) << c.name;
  }
}

TEST(SecondsUntilDue, CountsFromTheLastFrameAndForgetsWhatIsCancelled) {
  Fixture f;
  f.host.Invoke("later", 1, [] {});
  f.rt.StepFrames(30);
  // Thirty frames are half a second at 60 per second, leaving 0.5 of the 1 s; the tolerance covers
  // rounding summed over the frames.
  EXPECT_NEAR(f.rt.SecondsUntilDue(), 0.5, 1e-6);
  f.host.CancelInvoke("later");
  EXPECT_EQ(f.rt.SecondsUntilDue(), kNever);
}
