// The real program: a credit is in the store the moment it is granted, so a player who quits (or whose
// phone kills the game) while the coins are still flying keeps them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine/platform/temp_dir.h"
#include "tests/support/game_process.h"

#ifdef BP_GAME_BINARY
namespace {
using Json = nlohmann::json;

// Rows 0 to 3 full but for column 0, and the upright four alone in the tray: its drop at (0, 0) clears
// four lines, which pays the 50-coin bonus.
const char* const kFourLines =
    "<SaveGame><ModeName>CLASSIC</ModeName><BlockData>"
    "<Row>-1,7,7,7,7,7,7,7,7,7</Row><Row>-1,7,7,7,7,7,7,7,7,7</Row>"
    "<Row>-1,7,7,7,7,7,7,7,7,7</Row><Row>-1,7,7,7,7,7,7,7,7,7</Row>"
    "<Row>-1,-1,-1,-1,-1,-1,-1,-1,-1,-1</Row><Row>-1,-1,-1,-1,-1,-1,-1,-1,-1,-1</Row>"
    "<Row>-1,-1,-1,-1,-1,-1,-1,-1,-1,-1</Row><Row>-1,-1,-1,-1,-1,-1,-1,-1,-1,-1</Row>"
    "<Row>-1,-1,-1,-1,-1,-1,-1,-1,-1,-1</Row><Row>-1,-1,-1,-1,-1,-1,-1,-1,-1,-1</Row>"
    "</BlockData><ShapeInfo>14,-1,-1</ShapeInfo><Score>0</Score><TotalRescueDone>0</TotalRescueDone>"
    "<TotalFreeRescueDone>0</TotalFreeRescueDone><PlacedBombs/><RemainingTime>60</RemainingTime>"
    "<MovesCount>0</MovesCount></SaveGame>";

int CoinsInFlight(TestSupport::GameProcess& game) {
  int n = 0;
  const Json tree = game.Ask({{"cmd", "tree"}});
  for (const Json& o : tree.value("objects", Json::array())) n += o.value("name", "") == "FlyingCoin";
  return n;
}
}  // namespace

TEST(RewardPopupDriver, CoinsStillFlyingWhenTheGameEndsAreKept) {
  for (bool kill : {false, true}) {
    SCOPED_TRACE(kill ? "killed" : "quit");
    Engine::Testing::TempDir dir;
    const std::vector<std::string> arguments = {"--headless", "--automation", "--prefs", dir.File("prefs.db"),
                                                "--scene", "MainScene"};
    {
      TestSupport::GameProcess game(BP_GAME_BINARY, arguments);
      game.Ask({{"cmd", "set_pref"}, {"key", "Coin"}, {"int", 120}});
      game.Ask({{"cmd", "set_pref"}, {"key", "GameProgressCLASSIC"}, {"text", kFourLines}});
      game.Ask({{"cmd", "step"}, {"seconds", 1.5}});  // the launcher's game starts on the stored board
      const Json move = game.Ask({{"cmd", "place"}, {"slot", 0}, {"row", 0}, {"col", 0}});
      ASSERT_EQ(move.value("lines", 0), 4) << move;
      game.Ask({{"cmd", "step"}, {"frames", 6}});
      ASSERT_GT(CoinsInFlight(game), 0) << "mid-flight";
      const Json bar = game.Ask({{"cmd", "state"}});
      EXPECT_EQ(bar["state"]["coin"], 170);
      if (kill) game.Kill();
      else EXPECT_EQ(game.Quit(), 0);
    }
    TestSupport::GameProcess again(BP_GAME_BINARY, arguments);
    EXPECT_EQ(again.Ask({{"cmd", "get_pref"}, {"key", "Coin"}})["int"], 170);
    again.Quit();
  }
}
#endif
