/*
 * Follows a lost game from the last move to the replay: a cover sweeps over the filled cells, the
 * GameOver screen opens after a pause, and the counters in the prefs go up. The sequence runs over
 * time, so the tests trigger the loss and then advance frames or seconds before they look. Three
 * tests fill the board by hand and report the loss directly; the last one plays a whole game
 * through JSON commands and checks that its score is the sum of its moves.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/automation/automation_driver.h"
#include "engine/platform/prefs.h"
#include "game/board/game_play.h"
#include "game/foundation/reference_helper.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/game_over.h"
#include "scenes/scene_catalog.h"
#include "tests/support/play_world.h"
#include "tests/support/state_fit.h"

using Json = nlohmann::json;
using Project::Game::StackManager;
using TestSupport::PlayWorld;

namespace {
// Fills the board directly, without moves, so that no points or cleared lines come into play
// before the loss.
void FillAll(PlayWorld& w) {
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) w.Fill(r, c);
}

}  // namespace

TEST(GameOver, TheSweepCoversOneAntiDiagonalPerTenthOfASecond) {
  PlayWorld w;
  FillAll(w);
  w.play().OnGameOver();
  for (int step = 0; step <= 18; ++step) {
    // A step lasts six frames. Three frames reach the middle of step 0, and six more the middle of
    // the next, so step 2 is looked at on frame 15, well away from the change of diagonal.
    w.game.rt.StepFrames(step == 0 ? 3 : 6);  // the middle of each step
    std::set<int> diagonals;
    int covering = 0;
    // Both bounds are strict: 0 is a cell not reached yet and 1 one already covered, so only cells
    // whose cover is moving are counted.
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c)
        if (const float f = w.Cell(r, c).overBlock->fillAmount; f > 0 && f < 1) {
          ++covering;
          diagonals.insert(r + c);
        }
    EXPECT_EQ(diagonals, std::set<int>{step}) << step;
    EXPECT_EQ(covering, std::min(step, 18 - step) + 1) << step;  // 1 at step 0, 10 at step 9, 1 at step 18
  }
}

TEST(GameOver, EmptyCellsStayUncoveredAndTheScreenOpensASecondAfterTheSweep) {
  PlayWorld w;
  FillAll(w);
  // One gap at the corner where the sweep begins; at the end its cover must still be 0 while the
  // opposite corner has reached 1.
  w.Cell(0, 0).ClearBlock();
  // Starting from 4, the 5 at the end shows that the loss adds one to the stored count rather than
  // setting it.
  Engine::Prefs::Current().SetInt("reset_time", 4);
  Project::Game::ReferenceHelper::Checked().SetCountResetTime();
  w.play().OnUnableToPlaceShape();
  // Written at once, before any frame has passed.
  EXPECT_EQ(Engine::Prefs::Current().GetString("Game_Over", ""), "Over");
  // Half a second before the sweep, 19 diagonals of 0.1 s, and 0.9 s of the one second pause: 3.3
  // s in all, just short of the screen. The 0.2 s further down carry it past 3.4 s.
  w.game.Seconds(0.5 + 1.9 + 0.9);
  EXPECT_EQ(StackManager::Checked().Names(), (std::vector<std::string>{"GamePlay"}));
  EXPECT_EQ(Engine::Prefs::Current().GetString("Gameplay_Status", ""), "True");
  w.game.Seconds(0.2);
  EXPECT_EQ(StackManager::Checked().Names(), (std::vector<std::string>{"GamePlay", "GameOver"}));
  EXPECT_FLOAT_EQ(w.Cell(0, 0).overBlock->fillAmount, 0.0f);
  EXPECT_FLOAT_EQ(w.Cell(9, 9).overBlock->fillAmount, 1.0f);
  EXPECT_EQ(Engine::Prefs::Current().GetInt("reset_time", 0), 5);
}

TEST(GameOver, RepeatedLossNoticesForOneBoardRunTheSequenceOnce) {
  PlayWorld w;
  FillAll(w);
  Engine::Prefs::Current().SetInt("reset_time", 0);
  // A resumed tray where nothing fits reports the loss once per slot's arrival, in one frame.
  for (int i = 0; i < 3; ++i) w.play().OnUnableToPlaceShape();
  // Long enough for the whole sequence to finish, so the fourth notice arrives with the screen
  // already open and must change nothing either.
  w.game.Seconds(5.0);
  w.play().OnUnableToPlaceShape();
  w.game.Seconds(5.0);
  EXPECT_EQ(StackManager::Checked().Names(), (std::vector<std::string>{"GamePlay", "GameOver"}));
  EXPECT_EQ(Engine::Prefs::Current().GetInt("reset_time", 0), 1);
  EXPECT_EQ(Engine::Prefs::Current().GetInt("timeplay", 0), 1);
  EXPECT_EQ(w.play().cloneGrid.size(), 100u);
}

TEST(GameOver, AGamePlayedThroughTheDriverEndsOnTheGameOverScreenWithTheSumOfItsMoves) {
  PlayWorld w(5);
  Scenes::RegisterAutomation();
  Engine::AutomationDriver driver(w.game.rt, nullptr);
  // Commands and replies pass through JSON text in both directions, as they would for a client
  // outside the program.
  auto send = [&](const Json& command) { return Json::parse(driver.Handle(command.dump())); };
  long long sum = 0;
  int moves = 0;
  Json state = send({{"cmd", "state"}})["state"];
  // The limit ends the loop if no loss ever comes; the check of the reason after it then fails
  // instead of the test hanging.
  while (state["gameOverReason"].is_null() && moves < 500) {
    if (auto fit = TestSupport::FirstFit(state)) {
      const Json move = send({{"cmd", "place"}, {"slot", (*fit)[0]}, {"row", (*fit)[1]}, {"col", (*fit)[2]}});
      ASSERT_EQ(move["placed"], true) << move << state;
      EXPECT_EQ(move["points"], send({{"cmd", "state"}})["state"]["lastPoints"]);
      sum += move["points"].get<long long>();
      ++moves;
    } else {
      // Nothing fits but no loss is reported yet, so time has to pass before the state is asked
      // for again.
      send({{"cmd", "step"}, {"seconds", 0.5}});
    }
    state = send({{"cmd", "state"}})["state"];
  }
  ASSERT_EQ(state["gameOverReason"], "OUT_OF_MOVES");
  EXPECT_GT(moves, 10);
  // More than the 3.4 s that the sequence takes from the loss to the screen.
  send({{"cmd", "step"}, {"seconds", 4}});
  state = send({{"cmd", "state"}})["state"];
  EXPECT_EQ(state["stack"].back(), "GameOver");
  EXPECT_EQ(state["score"], sum);
  EXPECT_EQ(send({{"cmd", "get_pref"}, {"key", "reset_time"}})["int"], 1);
  EXPECT_EQ(Project::Game::GameOver::Checked().txtScore->text, std::to_string(sum));

  // A first game is a new record: its popup covers the screen until it is closed.
  EXPECT_EQ(send({{"cmd", "click"}, {"object", "btn-close"}})["ok"], true);
  send({{"cmd", "step"}, {"seconds", 0.1}});
  // Replay: a fresh game in a new screen, and nothing of the old one left on the stack or in the scene.
  EXPECT_EQ(send({{"cmd", "click"}, {"object", "btn-replay"}})["ok"], true);
  send({{"cmd", "step"}, {"seconds", 1}});
  state = send({{"cmd", "state"}})["state"];
  EXPECT_EQ(state["stack"], Json::parse(R"(["GamePlay"])"));
  EXPECT_EQ(state["score"], 0);
  EXPECT_TRUE(state["gameOverReason"].is_null());
  for (const Json& row : state["board"]) EXPECT_EQ(row, Json(std::vector<int>(10, -1)));
  // The record outlives the replay, while the score above is back at 0.
  EXPECT_EQ(state["bestScore"], sum);
  // The registrations belong to the class, not to this driver, so they would otherwise stay in
  // place for later tests.
  Engine::AutomationDriver::ResetRegistrations();
}
