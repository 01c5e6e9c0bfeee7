/*
 * Checks the frame pacer with made-up times instead of a real clock, so the results do not depend
 * on the machine's speed. The pacer is started once; then each frame asks Remaining how long to
 * sleep and reports its end through FrameDone. FakeLoop plays that sequence and records when
 * frames start and how long they sleep, with and without a blocking present or a stall. The other
 * tests call the pacer directly to check its first deadline and its handling of unusable rates and
 * periods.
 */
#include "engine/core/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Engine;

namespace {

constexpr double kPeriod = 1.0 / 60;
constexpr double kWork = 0.002;  // what a frame costs before its present
constexpr double kEps = 1e-9;

// A window loop over a fake clock: each frame waits for the pacer's deadline, works, maybe stalls,
// then presents; a blocking present (real vsync) returns at the next refresh, a lying one at once.
struct FakeLoop {
  bool presentBlocks = false;
  // Frame indices start at 0, so -1 matches no frame and means no stall.
  int stallFrame = -1;
  double stall = 0;
  double now = 0;
  std::vector<double> starts;
  std::vector<double> sleeps;

  void Run(int frames) {
    FramePacer pacer(kPeriod);
    pacer.Start(now);
    for (int i = 0; i < frames; ++i) {
      const double sleep = pacer.Remaining(now);
      now += sleep;
      sleeps.push_back(sleep);
      starts.push_back(now);
      now += kWork;
      if (i == stallFrame) now += stall;
      // Rounds up to the next refresh. Subtracting kEps keeps a time that already lies on a
      // refresh from being pushed a whole period further by rounding error.
      if (presentBlocks) now = std::ceil(now / kPeriod - kEps) * kPeriod;
      pacer.FrameDone(now);
    }
  }
};

TEST(FramePacer, KeepsOneFramePerPeriodWithoutDebtAfterAStall) {
  struct Case {
    const char* name;
    bool presentBlocks;
    int stallFrame;
    double stall;
    double sleepPerFrame;  // what the loop itself must sleep in a steady frame
  } cases[] = {
      {"present blocks for a period", true, -1, 0, 0},
      {"present returns at once", false, -1, 0, kPeriod - kWork},
      {"a stall of 0.5 s, present at once", false, 10, 0.5, kPeriod - kWork},
      {"a stall of 0.5 s, present blocks", true, 10, 0.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeLoop loop;
    loop.presentBlocks = c.presentBlocks;
    loop.stallFrame = c.stallFrame;
    loop.stall = c.stall;
    loop.Run(60);
    for (std::size_t i = 2; i < loop.starts.size(); ++i) {
      const double gap = loop.starts[i] - loop.starts[i - 1];
      // With a stall in frame 10, frame 11 is the one that starts late.
      if (static_cast<int>(i) == c.stallFrame + 1) {
        EXPECT_EQ(loop.sleeps[i], 0) << "the frame after the stall is late already: no sleep";
        EXPECT_GE(gap, c.stall) << "frame " << i;
        continue;
      }
      EXPECT_NEAR(gap, kPeriod, 1e-6) << "frame " << i << ": no short frames to catch up";
      EXPECT_NEAR(loop.sleeps[i], c.sleepPerFrame, 1e-6) << "frame " << i;
    }
    const double expectedEnd = 59 * kPeriod + c.stall;
    // The tolerance is one period because the stalled frame does not wait out its own period. With
    // a present that returns at once, the last start is about 1.469 s against an expected 1.483 s.
    EXPECT_NEAR(loop.starts.back(), expectedEnd, kPeriod) << "60 frames take 59 periods plus the stall";
  }
}

TEST(FramePacer, TheFirstFrameIsDueAtOnce) {
  FramePacer pacer(kPeriod);
  pacer.Start(5.0);
  EXPECT_EQ(pacer.Remaining(5.0), 0);
  pacer.FrameDone(5.001);
  // The next deadline counts from the previous one, not from the time the frame finished, so the
  // 0.001 s of work does not add up as drift.
  EXPECT_NEAR(pacer.Deadline(), 5.0 + kPeriod, kEps);
  EXPECT_NEAR(pacer.Remaining(5.001), kPeriod - 0.001, kEps);
  EXPECT_EQ(pacer.Remaining(6.0), 0) << "a passed deadline is due, never negative";
}

TEST(FramePacer, PeriodComesFromTheRefreshRateWithSixtyHertzWhereItReadsNothing) {
  struct Case {
    int hz;
    double period;
  } cases[] = {{60, 1.0 / 60}, {144, 1.0 / 144}, {30, 1.0 / 30}, {0, 1.0 / 60}, {-1, 1.0 / 60}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(FramePacer::PeriodOf(c.hz), c.period) << c.hz << " Hz";
}

TEST(FramePacer, IgnoresAPeriodThatIsNotAPositiveTime) {
  FramePacer pacer(1.0 / 144);
  // NaN compares false with everything, so a test for "zero or less" alone would let it through.
  for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    pacer.SetPeriod(bad);
    EXPECT_DOUBLE_EQ(pacer.period(), 1.0 / 144) << bad;
  }
  // A new pacer has no earlier period to keep, so it falls back to 60 Hz.
  EXPECT_DOUBLE_EQ(FramePacer(0).period(), 1.0 / 60);
}

}  // namespace
