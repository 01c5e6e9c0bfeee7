/*
 * Drives the score object of a freshly built PlayWorld and checks both what is shown and what is
 * stored. The score tests set public fields directly, call AddScore, then step the runtime by
 * frames or seconds so that the animations move on. Preferences, the log, the keys and the
 * shortcut setting are reached through static calls rather than through the world, so the tests
 * set, clear or put them back themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/ui/input.h"
#include "game/screens/game_controller.h"
#include "game/shapes/score_manager.h"
#include "tests/support/play_world.h"

using Project::Game::ScoreManager;
using TestSupport::PlayWorld;

namespace {
// Matches a part of the line, so a short text also counts longer lines: "best score" takes in
// "best score 250".
int LoggedWith(const std::string& text) {
  const auto lines = Engine::Log::Lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}
}  // namespace

TEST(ScoreManager, RanksPayOutOncePerThresholdAndJumpToTheHighestPassed) {
  // In the rows that rank up, storedAfter is one more than shownEntry: the entry counts from 0
  // into rankImages, while the stored rank starts at 1.
  const struct {
    int stored, from, to;
    int shownEntry;  // -1: no rank-up
    int storedAfter;
  } cases[] = {
      {1, 0, 24000, -1, 1},        // equal to the next threshold is not past it
      {1, 0, 24001, 1, 2},
      {2, 25000, 65000, 3, 4},     // one jump over two thresholds
      {1, 0, 300000, -1, 1},       // from the last threshold on, never
      {3, 250000, 400000, -1, 3},
      {12, 0, 50000, -1, 12},      // a stored rank past the table ranks nothing
  };
  for (const auto& c : cases) {
    PlayWorld w;
    ScoreManager& s = w.score();
    s.rankIndex = c.stored;
    s.Score = c.from;
    // AddScore takes the difference, so the third row adds 40000 to 25000 in a single call.
    s.AddScore(c.to - c.from, false);
    const bool shown = s.newRankParent->activeSelf();
    EXPECT_EQ(shown, c.shownEntry >= 0) << c.to;
    if (c.shownEntry >= 0) {
      EXPECT_EQ(s.newRank->GetComponent<Engine::Image>()->sprite, s.rankImages[static_cast<std::size_t>(c.shownEntry)]);
      EXPECT_EQ(Engine::Prefs::Current().GetInt("newRank", 1), c.storedAfter) << c.to;
    }
    EXPECT_EQ(s.rankIndex, c.storedAfter) << c.to;
  }
}

TEST(ScoreManager, TheBannerPlaysOncePerGameWhileTheBestIsStoredAndSentAtEveryIncrease) {
  PlayWorld w;
  ScoreManager& s = w.score();
  Engine::Prefs& prefs = Engine::Prefs::Current();
  // The world already exists when the best is written, so the shown text is set by hand to agree
  // with it.
  prefs.SetInt("BestScore_CLASSIC", 100);
  s.highScore->text = "100";
  Engine::Log::Clear();
  s.AddScore(50, false);
  EXPECT_FALSE(s.newBestScore->activeSelf());
  EXPECT_EQ(prefs.GetInt("BestScore_CLASSIC", 0), 100);
  s.AddScore(100, false);
  EXPECT_TRUE(s.newBestScore->activeSelf());
  EXPECT_EQ(prefs.GetInt("BestScore_CLASSIC", 0), 150);
  EXPECT_EQ(prefs.GetString("newBestScore", ""), "true");
  // The three phases add up to 2.9 s, which leaves 0.6 s to spare.
  w.game.Seconds(3.5);
  EXPECT_FALSE(s.newBestScore->activeSelf()) << "grow 0.7 s, hold 0.7 s, shrink 1.5 s";
  EXPECT_EQ(s.highScore->text, "150");
  s.AddScore(100, false);
  EXPECT_FALSE(s.newBestScore->activeSelf());
  EXPECT_EQ(prefs.GetInt("BestScore_CLASSIC", 0), 250);
  // The totals 150 and 250 each beat the best and are sent; 50 stayed below 100 and was not.
  EXPECT_EQ(LoggedWith("Leaderboard: best score"), 2);
  EXPECT_EQ(LoggedWith("Leaderboard: best score 250"), 1);
}

TEST(ScoreManager, TheCountUpShowsTenStepsOneAFrame) {
  PlayWorld w;
  ScoreManager& s = w.score();
  s.Score = 100;
  s.txtScore->text = "100";
  // Nine points over ten steps give 9 / 10 = 0 in whole numbers, so only the last step, which
  // shows the final score, changes the text.
  s.AddScore(9, false);  // a step of 0: the old value nine times
  for (int frame = 0; frame < 9; ++frame) {
    EXPECT_EQ(s.txtScore->text, "100") << frame;
    w.game.rt.StepFrames(1);
  }
  EXPECT_EQ(s.txtScore->text, "109");
  s.AddScore(-109, false);  // down to 0: shown as nothing, then "0" a second later
  w.game.Seconds(0.5);
  EXPECT_EQ(s.txtScore->text, "");
  w.game.Seconds(1.0);
  EXPECT_EQ(s.txtScore->text, "0");
}

TEST(ScoreManager, TheFloatingPointsAndThePraiseTitleAppearAndLeave) {
  PlayWorld w;
  ScoreManager& s = w.score();
  s.AddScore(210, true);
  s.BreakLinesTitle("Good");
  EXPECT_TRUE(s.scoreAnimator->activeSelf());
  EXPECT_EQ(s.txtAnimatedText->text, "+210");
  EXPECT_TRUE(s.titleTransform->activeSelf());
  EXPECT_EQ(s.titleImage->sprite, s.linesTitle[0]);
  s.BreakLinesTitle("Great!");  // any other text keeps the picture
  EXPECT_EQ(s.titleImage->sprite, s.linesTitle[0]);
  w.game.Seconds(2.0);
  EXPECT_FALSE(s.scoreAnimator->activeSelf());
  EXPECT_FALSE(s.titleTransform->activeSelf());
}

TEST(ScoreManager, TheSpaceAndPShortcutsWorkOnlyInADevelopmentRun) {
  for (bool dev : {false, true}) {
    PlayWorld w;
    // This setting outlives the world, so it is switched off again before the next round.
    Project::Game::GameController::developmentShortcuts() = dev;
    Engine::Input::SetKey("space", true);
    Engine::Input::SetKey("p", true);
    w.game.rt.StepFrames(3);
    Engine::Input::SetKey("space", false);
    Engine::Input::SetKey("p", false);
    w.game.rt.StepFrames(1);
    Project::Game::GameController::developmentShortcuts() = false;
    EXPECT_EQ(w.score().Score, dev ? 3000 : 0) << dev;
    EXPECT_EQ(Engine::Prefs::Current().GetInt("Coin", 0), dev ? 100 : 0) << dev;
  }
}
