#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/game_play.h"
#include "game/screens/game_controller.h"
#include "game/screens/game_play_ui.h"
#include "game/screens/game_state_report.h"
#include "game/shapes/timer.h"
#include "scenes/scene_catalog.h"
#include "tests/support/game_fixture.h"

namespace {
using namespace Project::Game;

// A started game of a clock mode; the mode goes back to CLASSIC afterwards.
class ClockGame : public ::testing::Test {
 protected:
  ClockGame() {
    std::string problem;
    Scenes::SetStartMode("TIMED", problem);  // as the program's --mode option does
    game.Load("MainScene");
    // The set-up shows the clock; its own first frame starts the ticks.
    for (int frame = 0; frame < 120 && !Running(); ++frame) game.rt.StepFrames(1);
  }
  ~ClockGame() override { GameController::gameMode() = GameMode::CLASSIC; }

  Timer& clock() const { return *GamePlay::Checked().timeSlider; }
  static bool Running() {
    const GamePlay* play = GamePlay::FindExisting();
    return play && play->timeSlider && play->timeSlider->IsRunning();
  }
  bool TimedOut() const { return GamePlayUI::Checked().currentGameOverReson.has_value(); }
  // Ticks by hand (the scheduled ones stopped) until the time-out is reported; 0 when it never comes.
  int TicksToTimeOut(float start, int limit) {
    clock().PauseTimer();
    clock().timeRemaining = start;
    for (int tick = 1; tick <= limit; ++tick) {
      clock().ElapseTimer();
      if (TimedOut()) return tick;
    }
    return 0;
  }

  TestSupport::GameFixture game;
};

TEST_F(ClockGame, TheTimeOutComesAtTheTickThatReachesZeroInSinglePrecision) {
  // From 60 s the 600th tick leaves a tiny positive remainder, so the 601st reports.
  EXPECT_EQ(TicksToTimeOut(60.0f, 700), 601);
  EXPECT_EQ(GamePlayUI::Checked().currentGameOverReson, GameOverReason::TIME_OVER);
}

TEST_F(ClockGame, FromTwoSecondsTheTwentiethTickReports) { EXPECT_EQ(TicksToTimeOut(2.0f, 100), 20); }

TEST_F(ClockGame, AddedTimeStaysBetweenZeroAndTheFullTime) {
  struct Case {
    float start;
    int added;
    float expected;
  } cases[] = {{50, 15, 60}, {30, 5, 35}, {59.5f, 5, 60}, {3, -10, 0}};
  for (const Case& c : cases) {
    clock().timeRemaining = c.start;
    clock().AddSeconds(c.added);
    EXPECT_FLOAT_EQ(clock().timeRemaining, c.expected) << c.start << " + " << c.added;
  }
}

TEST_F(ClockGame, TheSavedTimeIsWholeSeconds) {
  clock().timeRemaining = 37.9f;
  EXPECT_EQ(clock().GetRemainingTime(), 37);
  clock().SetTime(clock().GetRemainingTime());
  EXPECT_FLOAT_EQ(clock().timeRemaining, 37.0f);
}

TEST_F(ClockGame, ItTicksEveryTenthOfASecondOfGameTime) {
  ASSERT_TRUE(clock().IsRunning());
  const float before = clock().timeRemaining;
  game.Seconds(1.0);
  EXPECT_NEAR(before - clock().timeRemaining, 1.0f, 1e-4f);
}

TEST_F(ClockGame, PausingTwiceOrResumingARunningClockChangesNothing) {
  clock().ResumeTimer();  // already running: must not tick twice as fast
  float before = clock().timeRemaining;
  game.Seconds(1.0);
  EXPECT_NEAR(before - clock().timeRemaining, 1.0f, 1e-4f);

  clock().PauseTimer();
  clock().PauseTimer();
  before = clock().timeRemaining;
  game.Seconds(1.0);
  EXPECT_FLOAT_EQ(clock().timeRemaining, before);
  EXPECT_FALSE(clock().IsRunning());

  clock().ResumeTimer();  // and it goes on from where it stopped
  game.Seconds(1.0);
  EXPECT_NEAR(before - clock().timeRemaining, 1.0f, 1e-4f);
}

TEST_F(ClockGame, AHiddenClockThatWasRunningRunsOnWhenShownAgain) {
  clock().object().SetActive(false);
  const float before = clock().timeRemaining;
  game.Seconds(0.5);
  EXPECT_FLOAT_EQ(clock().timeRemaining, before);
  clock().object().SetActive(true);
  game.Seconds(1.0);
  EXPECT_NEAR(before - clock().timeRemaining, 1.0f, 1e-4f);
}

TEST_F(ClockGame, TheBarShowsTheShareLeftAndTurnsToTheWarningColourInTheLastTenSeconds) {
  struct Case {
    float remaining;
    bool warning;
  } cases[] = {{45.1f, false}, {10.3f, false}, {10.05f, true}, {3.1f, true}};
  for (const Case& c : cases) {
    clock().timeRemaining = c.remaining;
    clock().ElapseTimer();
    const Engine::Image& bar = *clock().imageProgress;
    EXPECT_NEAR(bar.fillAmount, (c.remaining - 0.1f) / 60.0f, 1e-5f) << c.remaining;
    const Engine::Color want = c.warning ? clock().warningColor : clock().normalColor;
    EXPECT_EQ(bar.color.r, want.r) << c.remaining;
    EXPECT_EQ(bar.color.g, want.g) << c.remaining;
  }
}

TEST_F(ClockGame, RunningOutStopsTheClockAndOpensTheGameOverScreen) {
  clock().SetTime(2);
  game.Seconds(2.05);
  EXPECT_TRUE(TimedOut());
  EXPECT_FALSE(clock().IsRunning());
  const float stopped = clock().timeRemaining;
  game.Seconds(4.0);  // the notice, the sweep over the board, then the screen
  EXPECT_FLOAT_EQ(clock().timeRemaining, stopped) << "the time-out is reported once and the clock stays stopped";
  const nlohmann::json state = GameStateReport::State();
  EXPECT_EQ(state["gameOverReason"], "TIME_OVER");
  EXPECT_EQ(state["stack"].back(), "GameOver") << state["stack"];
}

}  // namespace
