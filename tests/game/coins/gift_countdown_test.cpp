// The gift countdowns: five minutes, then two after a missed gift, measured in the game's unscaled time
// so that the device's clock can neither hurry nor hold them; their end is seen only while online.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "game/coins/timer_controller.h"
#include "game/screens/application_status.h"
#include "tests/support/game_fixture.h"

using namespace Project::Game;

namespace {
// The fixture keeps a list of the values raised by each of the two end events, in order, so a test
// can check both how often an event came and what it carried: true when a countdown ran out, false
// when the main one was restarted.
class GiftCountdown : public ::testing::Test {
 protected:
  // The subscriptions are made after the first frame, so the lists hold only what is raised from
  // then on. The null check stops the test before the pointer is used.
  void SetUp() override {
    ASSERT_TRUE(game.Load("Main Menu"));
    game.rt.StepFrames(1);
    timer = TimerController::instance.get();
    ASSERT_NE(timer, nullptr);
    ends = timer->endCountDown.Subscribe([this](bool v) { mainEnds.push_back(v); });
    extraEnds = timer->endCountDownExtra.Subscribe([this](bool v) { extraEndsSeen.push_back(v); });
  }
  // The clock and the online override are static and outlive the test, so they are put back here,
  // which also happens when an assertion ends the test early.
  void TearDown() override {
    Engine::Clock::Reset();
    Engine::Application::SetOnlineOverride(std::nullopt);
  }
  TestSupport::GameFixture game;
  TimerController* timer = nullptr;
  Engine::Event<bool>::Token ends = 0, extraEnds = 0;
  std::vector<bool> mainEnds, extraEndsSeen;
};
}  // namespace

TEST_F(GiftCountdown, TheMainCountdownRunsFiveMinutesFromTheStartOfTheApp) {
  EXPECT_TRUE(timer->stillCountDown);
  EXPECT_FALSE(timer->stillCountDownExtra);
  // 298 s leave about 2 s of the 300. The 2.5 s stepped further down pass the end by about half a
  // second.
  game.Seconds(TimerController::kMainSeconds - 2);  // the menu's first frame came a moment after the start
  EXPECT_TRUE(timer->stillCountDown);
  EXPECT_TRUE(mainEnds.empty());
  EXPECT_NEAR(timer->MainSecondsLeft(), 2.0, 0.1);
  game.Seconds(2.5);
  EXPECT_FALSE(timer->stillCountDown);
  EXPECT_EQ(mainEnds, std::vector<bool>{true}) << "raised once, when it ends";
  game.Seconds(10);
  EXPECT_EQ(mainEnds.size(), 1u);
  EXPECT_LT(timer->MainSecondsLeft(), 0) << "not running";
}

TEST_F(GiftCountdown, MovingTheDeviceClockAnHourEitherWayChangesNothing) {
  for (double hour : {3600.0, -3600.0, 2 * 3600.0}) {
    SCOPED_TRACE(hour);
    timer->ResetCountDown();
    game.Seconds(10);
    // About 290 s are left here. After the clock jump a single frame is stepped, so the value must
    // fall by one fixed step and by nothing of the hour.
    const double left = timer->MainSecondsLeft();
    Engine::Clock::Advance(hour);
    game.rt.StepFrames(1);
    EXPECT_NEAR(timer->MainSecondsLeft(), left - Engine::Time::kFixedStep, 1e-6);
    EXPECT_TRUE(timer->stillCountDown);
    // The extra countdown the same way.
    timer->ResetCountDownExtra();
    game.Seconds(5);
    const double extra = timer->ExtraSecondsLeft();
    Engine::Clock::Advance(-hour);
    game.rt.StepFrames(1);
    EXPECT_NEAR(timer->ExtraSecondsLeft(), extra - Engine::Time::kFixedStep, 1e-6);
    EXPECT_TRUE(timer->stillCountDownExtra);
  }
  // Each of the three rounds restarts the main countdown once, which raises false. A true in the
  // list would mean that a jump of the clock had ended a countdown early.
  EXPECT_TRUE(mainEnds == std::vector<bool>(3, false)) << "only the restarts were raised";
  EXPECT_TRUE(extraEndsSeen.empty());
}

TEST_F(GiftCountdown, AMissedGiftIsOfferedAgainTwoMinutesLaterAndAClaimedOneFiveMinutesLater) {
  timer->ResetCountDownExtra();
  EXPECT_FALSE(timer->stillCountDown) << "one countdown at a time";
  EXPECT_TRUE(timer->stillCountDownExtra);
  EXPECT_TRUE(mainEnds.empty()) << "starting the extra countdown raises nothing";
  // Half a second short of the end nothing has been raised. The next second carries it to 120.5 s,
  // just past it.
  game.Seconds(TimerController::kExtraSeconds - 0.5);
  EXPECT_TRUE(extraEndsSeen.empty());
  game.Seconds(1);
  EXPECT_EQ(extraEndsSeen, std::vector<bool>{true});
  EXPECT_FALSE(timer->stillCountDownExtra);

  timer->ResetCountDown();
  EXPECT_EQ(mainEnds, std::vector<bool>{false}) << "the restart says the gift is gone";
  EXPECT_TRUE(timer->stillCountDown);
  EXPECT_NEAR(timer->MainSecondsLeft(), TimerController::kMainSeconds, 1e-6);
}

TEST_F(GiftCountdown, RunsWithoutFocusAndUnderAFullScreenAdvertButEndsOnlyOnline) {
  timer->ResetCountDown();
  // The restart has just raised false. Clearing the list leaves only what the run itself raises,
  // so the comparison with a single true holds.
  mainEnds.clear();
  game.rt.BroadcastFocus(false);  // game time stands still; the countdown does not
  Engine::Time::SetHold("test advert", true);
  game.Seconds(TimerController::kMainSeconds + 1);
  EXPECT_EQ(mainEnds, std::vector<bool>{true});
  Engine::Time::SetHold("test advert", false);
  game.rt.BroadcastFocus(true);

  // Offline the end is not seen; back online it is, at the next check.
  timer->ResetCountDown();
  mainEnds.clear();
  Engine::Application::SetOnlineOverride(false);
  // The game's own status flag is set along with the engine's override so that the two agree about
  // the connection. The status object may be absent, hence the check.
  if (ApplicationStatus* status = ApplicationStatus::instance.get()) status->internetApp = false;
  game.Seconds(TimerController::kMainSeconds + 30);
  EXPECT_TRUE(mainEnds.empty()) << "offline: no gift is offered";
  EXPECT_TRUE(timer->stillCountDown);
  Engine::Application::SetOnlineOverride(true);
  if (ApplicationStatus* status = ApplicationStatus::instance.get()) status->internetApp = true;
  // The end passed 30 s ago but was kept back, so one frame online is enough to raise it, without
  // a new wait.
  game.rt.StepFrames(1);
  EXPECT_EQ(mainEnds, std::vector<bool>{true});
}

TEST_F(GiftCountdown, CheckInvokeOffersAGiftThatIsDueAndTheTextShowsMinutesAndSeconds) {
  timer->CheckInvoke();
  EXPECT_TRUE(mainEnds.empty()) << "not due yet";
  // This stops the main countdown, and the next CheckInvoke then raises true at once, with no
  // frame stepped in between.
  timer->ResetCountDownExtra();  // the main countdown stands still
  mainEnds.clear();
  timer->CheckInvoke();
  EXPECT_EQ(mainEnds, std::vector<bool>{true});

  // Fractions are cut off, not rounded (245.9 is 4 * 60 + 5 and shows 04:05), negative values show
  // as zero, and whole hours are dropped, so 3661 s shows 01:01.
  const struct {
    double seconds;
    const char* shown;
  } cases[] = {{245, "04:05"}, {245.9, "04:05"}, {300, "05:00"}, {59.99, "00:59"}, {0, "00:00"}, {-3, "00:00"},
               {3600 + 61, "01:01"}};
  for (const auto& c : cases) EXPECT_EQ(TimerController::CustomTimeSpanToString(c.seconds), c.shown) << c.seconds;
}
