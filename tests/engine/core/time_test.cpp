/*
 * Checks how the runtime's steps move the static Time clocks when steps, scales and holds are
 * unusual. Real time advances by the step, while game time advances by the step times the
 * effective scale, which a hold turns to 0 without touching the scale the game has set. Time
 * answers for the current Runtime, so the tests create one before they set scales or holds. A
 * table test builds a new one for each row, which gives it fresh clocks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

using namespace Engine;

TEST(Time, BadFrameStepsAndTimeScalesNeitherRewindNorPoisonGameTime) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    double dt;
    float scale;
  } cases[] = {
      {"a negative step", -1.0, 1.0f},
      {"a NaN step", kNaN, 1.0f},
      {"an infinite step", std::numeric_limits<double>::infinity(), 1.0f},
      {"a NaN time scale", 0.5, std::numeric_limits<float>::quiet_NaN()},
  };
  for (const Case& c : cases) {
    Runtime rt;
    // Half a second of good time first, so that a rewind would show as a value below 0.5.
    rt.Step(0.5);
    Time::SetTimeScale(c.scale);
    rt.Step(c.dt);
    // This fails for NaN too, since comparisons with NaN are false.
    EXPECT_GE(Time::time(), 0.5) << c.what;
    EXPECT_TRUE(std::isfinite(Time::time()) && std::isfinite(Time::unscaledTime())) << c.what;
    EXPECT_TRUE(std::isfinite(Time::deltaTime()) && Time::deltaTime() >= 0) << c.what;
    // Needed for the row with the NaN scale, which would otherwise spoil the next step as well.
    Time::SetTimeScale(1);
    rt.Step(0.25);  // and it goes on normally afterwards
    EXPECT_GT(Time::time(), 0.5) << c.what;
    EXPECT_TRUE(std::isfinite(Time::time())) << c.what;
  }
}

TEST(Time, GameTimeStandsStillWhileAnyHoldIsOnAndTheGamesScaleComesBackAfterTheLast) {
  // Each row: holds put on and taken off, and the scale the game sets meanwhile; then whether game
  // time runs and at what scale once every step of the row is done.
  struct Step {
    // Names the hold. Holds go by name and are not counted, so putting "a" on twice and taking it
    // off once releases it.
    const char* hold;  // null: a SetTimeScale of scale instead
    bool on;
    float scale;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    bool runs;
    // The scale the game itself set, expected from timeScale() even while a hold keeps game time
    // still.
    float scale;
  } cases[] = {
      {"one hold on", {{"a", true, 0}}, false, 1},
      {"one hold on and off", {{"a", true, 0}, {"a", false, 0}}, true, 1},
      {"two holds, the first one off", {{"a", true, 0}, {"b", true, 0}, {"a", false, 0}}, false, 1},
      {"two holds, both off in either order", {{"a", true, 0}, {"b", true, 0}, {"b", false, 0}, {"a", false, 0}}, true, 1},
      {"the same hold twice, off once", {{"a", true, 0}, {"a", true, 0}, {"a", false, 0}}, true, 1},
      {"a hold taken off that was never on", {{"a", false, 0}}, true, 1},
      {"the game slows down under a hold", {{"a", true, 0}, {nullptr, false, 0.5f}, {"a", false, 0}}, true, 0.5f},
      {"the game pauses itself, then a hold comes and goes", {{nullptr, false, 0}, {"a", true, 0}, {"a", false, 0}}, false, 0},
      {"the game pauses and resumes under a hold", {{"a", true, 0}, {nullptr, false, 0}, {nullptr, false, 1}}, false, 1},
  };
  for (const Case& c : cases) {
    Runtime rt;
    rt.Step(0.5);
    for (const Step& s : c.steps) {
      if (s.hold)
        Time::SetHold(s.hold, s.on);
      else
        Time::SetTimeScale(s.scale);
    }
    // Read after the row's steps, so the differences below measure the single Step(0.5) that
    // follows.
    const double before = Time::time();
    const double realBefore = Time::unscaledTime();
    rt.Step(0.5);
    EXPECT_DOUBLE_EQ(Time::unscaledTime() - realBefore, 0.5) << c.what;
    EXPECT_FLOAT_EQ(Time::timeScale(), c.scale) << c.what << ": the game's own scale is kept";
    if (c.runs) {
      // With the scale at 0.5, the half second of real time gives 0.25 s of game time. A scale of
      // 0 set by the game counts as not running and takes the other branch.
      EXPECT_NEAR(Time::time() - before, 0.5 * c.scale, 1e-9) << c.what;
      EXPECT_FLOAT_EQ(Time::effectiveTimeScale(), c.scale) << c.what;
    } else {
      EXPECT_DOUBLE_EQ(Time::time(), before) << c.what;
      EXPECT_FLOAT_EQ(Time::deltaTime(), 0) << c.what;
      EXPECT_FLOAT_EQ(Time::effectiveTimeScale(), 0) << c.what;
    }
  }
}

TEST(Time, HoldsBelongToTheirRuntime) {
  Runtime first;
  Time::SetHold("a", true);
  EXPECT_TRUE(Time::held("a"));
  {
    Runtime second;  // the current one now
    EXPECT_FALSE(Time::held("a"));
    second.Step(0.5);
    EXPECT_DOUBLE_EQ(Time::time(), 0.5);
  }
  // The end of the inner scope destroyed the second runtime, and the first is current again with
  // its hold still on.
  EXPECT_TRUE(Time::held("a"));
}
