// The leaderboard at the end of a real game: opened from the game-over screen's ranking button, its
// replay leaves exactly one new game on the stack and nothing of the finished one on screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "game/board/game_play.h"
#include "game/leaderboard/leader_board.h"
#include "game/screens/stack_manager.h"
#include "tests/support/play_world.h"

namespace {
using Project::Game::LeaderBoard;
using Project::Game::StackManager;
using TestSupport::PlayWorld;

// A tap that finds nothing is reported with its path. The assertion leaves only this helper, so
// the stack checks that follow in the test show where the flow stopped.
void Click(PlayWorld& w, const std::string& name) { ASSERT_TRUE(w.game.Tap(name)) << name; }

// Pictures are taken only when the environment variable names a folder. Otherwise it returns
// before any renderer is made, so an ordinary run needs no graphics.
void Shot(PlayWorld& w, const char* name) {
  const char* dir = std::getenv("BP_LEADERBOARD_SHOTS");
  if (!dir) return;
  Engine::Renderer renderer;
  ASSERT_TRUE(renderer.Init(Engine::RenderMode::Offscreen));
  renderer.Install(w.game.rt);
  renderer.SaveScreenshot(std::string(dir) + "/" + name + ".png");
}

TEST(LeaderBoardFlow, ReplayFromTheGameOverLeaderboardLeavesOnlyTheNewGame) {
  PlayWorld w;
  w.game.prefs.SetInt("BestScore_CLASSIC", 99999);  // no new-record popup over the game-over screen
  // All 100 cells are filled, so finding cell (0, 0) empty after the replay shows a new board and
  // not a corner that was never used.
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) w.Fill(r, c);
  // A Ref tests false once its object is destroyed, which a raw pointer could not tell. It is
  // taken before the replay and read after it.
  const Engine::Ref<Project::Game::GamePlay> lost = &w.play();
  w.play().OnGameOver();
  w.game.Seconds(3.5);
  ASSERT_EQ(StackManager::Checked().Names(), (std::vector<std::string>{"GamePlay", "GameOver"}));
  Shot(w, "flow_game_over");
  Click(w, "Canvas/GameOver/WindowContent/Body/Icons/btn-leaderboard");
  w.game.Seconds(0.5);
  // The finished game and its game-over screen are still under the leaderboard here, so the replay
  // has three entries to replace with one.
  ASSERT_EQ(StackManager::Checked().Names(), (std::vector<std::string>{"GamePlay", "GameOver", "LeaderBoard"}));
  Shot(w, "flow_leaderboard_at_game_end");
  Click(w, "Canvas/LeaderBoard/WindowContent/Body/ButtonGroup/btn-restart");
  w.game.Seconds(1.0);
  EXPECT_EQ(StackManager::Checked().Names(), std::vector<std::string>{"GamePlay"});
  EXPECT_EQ(w.game.rt.FindObject("Canvas/LeaderBoard"), nullptr) << "the popup goes with the finished game";
  EXPECT_EQ(w.game.rt.FindObject("Canvas/GameOver"), nullptr);
  EXPECT_FALSE(lost) << "the finished game is gone";
  EXPECT_FALSE(w.Cell(0, 0).isFilled) << "the new game's board is empty";
  EXPECT_EQ(w.Place(0, 4, 4)["placed"], true) << "and takes a move";
  Shot(w, "flow_after_replay");
}

}  // namespace
