// Every manager the game reaches is placed by its scene or kept from an earlier one. One made on demand
// would be an object named "Controller"; a walk through every screen of the real program, through its
// driver, looks for one after each step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/game_process.h"

#ifdef BP_GAME_BINARY
namespace {
using Json = nlohmann::json;

struct Step {
  const char* click;   // an object name or path; none for a pause of the game
  double seconds;      // game time run after the click
  const char* scene;   // where the step must have led
  const char* top;     // the screen on top of the stack ("" for none)
  const char* mode = nullptr;  // the mode of the game the step starts
};

// The menu and its popups, the shop, every mode's game, pause, game over, a paid rescue and the
// leaderboard over the pause, then home.
const Step kWalk[] = {
    {nullptr, 7, "Main Menu", ""},
    {"btn-profile", 1, "Main Menu", "Profile"},
    {"btn-close", 1, "Main Menu", ""},
    {"btn-settings", 1, "Main Menu", "Settings"},
    {"btn-close", 1, "Main Menu", ""},
    {"btn-leaderboard", 1, "Main Menu", "LeaderBoard"},
    {"btn-close", 1, "Main Menu", ""},
    {"btn-shop", 1, "ShopScene", ""},
    {"btn-back", 1, "Main Menu", ""},
    {"btn-play", 1, "MainScene", "GamePlay", "CLASSIC"},
    {"btn-pause", 1, "MainScene", "Paused"},
    {"btn-resume", 1, "MainScene", "GamePlay"},
    {"btn-pause", 1, "MainScene", "Paused"},
    {"btn-modes", 1, "MainScene", "SelectMode"},
    {"btn-timed", 1, "MainScene", "GamePlay", "TIMED"},
    {nullptr, 66, "MainScene", "GameOver"},  // the clock runs out
    {"btn-rescue-coins", 1, "MainScene", "PopupOver"},
    {"btn-pay-coins", 1, "MainScene", "GamePlay"},
    {nullptr, 40, "MainScene", "GameOver"},
    {"btn-modes", 1, "MainScene", "SelectMode"},
    {"btn-blast", 1, "MainScene", "GamePlay", "BLAST"},
    {"btn-pause", 1, "MainScene", "Paused"},
    {"btn-modes", 1, "MainScene", "SelectMode"},
    {"btn-advance", 1, "MainScene", "GamePlay", "ADVANCE"},
    {"btn-pause", 1, "MainScene", "Paused"},
    {"btn-modes", 1, "MainScene", "SelectMode"},
    {"btn-challenge", 1, "MainScene", "GamePlay", "CHALLENGE"},
    {"btn-pause", 1, "MainScene", "Paused"},
    {"btn-leaderboard", 1, "MainScene", "LeaderBoard"},
    {"Canvas/LeaderBoard/WindowContent/Body/ButtonGroup/btn-close", 1, "MainScene", "Paused"},
    {"Canvas/Paused/WindowContent/Body/Buttons/btn-home", 1, "Main Menu", ""},
};

std::vector<std::string> MadeOnDemand(TestSupport::GameProcess& game) {
  std::vector<std::string> found;
  const Json tree = game.Ask({{"cmd", "tree"}});
  for (const Json& o : tree["objects"])
    if (o.value("name", "") == "Controller") found.push_back(o.value("path", ""));
  return found;
}

TEST(PlacedManagersThroughTheDriver, NoScreenOfAWholeRunHasAManagerMadeOnDemand) {
  TestSupport::GameProcess game(BP_GAME_BINARY, {"--headless", "--automation", "--seed", "3", "--prefs", ":memory:",
                                                 "--ad-fill", "0"});
  game.Ask({{"cmd", "set_pref"}, {"key", "Coin"}, {"int", 500}});  // the rescue is paid in coins
  for (const Step& step : kWalk) {
    const std::string where = step.click ? step.click : "waiting";
    if (step.click) {
      ASSERT_EQ(game.Ask({{"cmd", "click"}, {"object", step.click}})["ok"], true) << where;
    }
    game.Ask({{"cmd", "step"}, {"seconds", step.seconds}});
    const Json state = game.Ask({{"cmd", "state"}})["state"];
    ASSERT_EQ(state["scene"], step.scene) << where;
    const Json& stack = state["stack"];
    ASSERT_EQ(stack.empty() ? "" : stack.back().get<std::string>(), step.top) << where;
    if (step.mode) {
      EXPECT_EQ(state["mode"], step.mode) << where;
    }
    EXPECT_EQ(MadeOnDemand(game), std::vector<std::string>{}) << "after " << where << " on " << step.top;
  }
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
#endif
