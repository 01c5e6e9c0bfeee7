/*
 * Feeds broken frame lengths and time scales to the runtime and checks that game time stays
 * finite, does not go back and moves on after the next good step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
    // Puts game time at 0.5 first, so a rewind by the negative step would show.
    rt.Step(0.5);
    Time::SetTimeScale(c.scale);
    rt.Step(c.dt);
    EXPECT_GE(Time::time(), 0.5) << c.what;
    EXPECT_TRUE(std::isfinite(Time::time()) && std::isfinite(Time::unscaledTime())) << c.what;
    EXPECT_TRUE(std::isfinite(Time::deltaTime()) && Time::deltaTime() >= 0) << c.what;
    // Without this the NaN scale would still apply to the good step below.
    Time::SetTimeScale(1);
    rt.Step(0.25);  // and it goes on normally afterwards
    EXPECT_GT(Time::time(), 0.5) << c.what;
    EXPECT_TRUE(std::isfinite(Time::time())) << c.what;
  }
}
