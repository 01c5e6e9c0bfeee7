// A move asked for while a new game is on its way: the house banner's "play" starts its mode (the game
// scene again) at the end of the frame after the tap, inside the frames the move's gesture takes. The move
// must end with an answer and the session go on; it once read the game it had found after that game was
// freed (the soak bot found it, seed 2).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/game_process.h"

namespace {

using Json = nlohmann::json;

TEST(PlaceAcrossSceneLoad, AMoveDuringTheBannersNewGameAnswersAndTheSessionGoesOn) {
  TestSupport::GameProcess game(BP_GAME_BINARY, {"--headless", "--automation", "--seed", "3", "--prefs", ":memory:",
                                                 "--scene", "MainScene", "--mode", "BLAST", "--ad-fill", "1"});
  game.Ask({{"cmd", "step"}, {"seconds", 5}});  // the banner has loaded (the entry advert has not come yet)
  ASSERT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-banner-action"}})["ok"], true);
  const Json move = game.Ask({{"cmd", "place"}, {"slot", 0}, {"row", 4}, {"col", 4}});
  ASSERT_NE(move.value("error", ""), "no answer") << "the program died during the move";
  EXPECT_EQ(move["ok"], false) << move.dump();
  EXPECT_EQ(move.value("error", ""), "the game ended during the move");
  game.Ask({{"cmd", "step"}, {"seconds", 1}});
  const Json state = game.Ask({{"cmd", "state"}});
  EXPECT_EQ(state["state"]["mode"], "TIMED") << "the banner's mode is played";
  EXPECT_EQ(game.Quit(), 0);
}

TEST(PlaceAcrossSceneLoad, AMoveWaitingForItsShapeWhileTheNewGameLoadsAnswersToo) {
  // In BLAST a slot emptied by a move gets its new shape once that move has scored: a move on that slot
  // waits for it, and the banner's new game arrives in those frames.
  TestSupport::GameProcess game(BP_GAME_BINARY, {"--headless", "--automation", "--seed", "3", "--prefs", ":memory:",
                                                 "--scene", "MainScene", "--mode", "BLAST", "--ad-fill", "1"});
  game.Ask({{"cmd", "step"}, {"seconds", 5}});
  ASSERT_EQ(game.Ask({{"cmd", "place"}, {"slot", 2}, {"row", 0}, {"col", 0}})["placed"], true);
  ASSERT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-banner-action"}})["ok"], true);
  const Json move = game.Ask({{"cmd", "place"}, {"slot", 2}, {"row", 5}, {"col", 5}});
  ASSERT_NE(move.value("error", ""), "no answer") << "the program died during the move";
  EXPECT_EQ(move.value("error", ""), "the game ended during the move") << move.dump();
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
