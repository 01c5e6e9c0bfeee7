#include "engine/platform/clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "tests/engine/platform/scoped_env.h"

namespace Engine {
namespace {

class ClockTest : public ::testing::Test {
 protected:
  void TearDown() override { Clock::Reset(); }
};

// Compared with the system clock read around it; the margins only cover the time the test itself takes.
TEST_F(ClockTest, AdvanceMovesNowForwardByExactlyTheOffset) {
  Clock::Reset();
  Clock::Advance(3600.0);
  Clock::Advance(-600.0);
  EXPECT_DOUBLE_EQ(Clock::Offset(), 3000.0);
  const auto before = static_cast<std::int64_t>(std::time(nullptr));
  const std::int64_t now = Clock::NowUnixSeconds();
  EXPECT_GE(now, before + 3000);
  EXPECT_LE(now, before + 3000 + 60);
  Clock::Reset();
  EXPECT_LE(Clock::NowUnixSeconds(), before + 60);
}

TEST_F(ClockTest, LocalTimeGivesTheCalendarPartsOfTheMovedClock) {
  constexpr double kChristmasEveNoon = 1735041600.0;  // 2024-12-24 12:00:00 UTC, a Tuesday
  std::tm parts{};
  {
    Testing::ScopedEnv env;
    env.Set("TZ", "UTC");
    tzset();
    Clock::SetOffset(kChristmasEveNoon - static_cast<double>(std::time(nullptr)));
    parts = Clock::LocalTime();
  }
  tzset();  // back to the machine's own zone for the tests that follow
  EXPECT_EQ(parts.tm_year + 1900, 2024);
  EXPECT_EQ(parts.tm_mon + 1, 12);
  EXPECT_EQ(parts.tm_mday, 24);
  EXPECT_EQ(parts.tm_hour, 12);
  EXPECT_EQ(parts.tm_wday, 2);
}

}  // namespace
}  // namespace Engine
