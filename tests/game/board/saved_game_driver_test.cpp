// The saved game seen from outside, through the driver of the real program: one session writes a
// CLASSIC document into the store, the next one starts from it, and a move writes it anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/board/game_progress_manager.h"
#include "tests/engine/platform/temp_dir.h"
#include "tests/support/game_process.h"

#ifdef BP_GAME_BINARY
namespace {
using Json = nlohmann::json;
using Project::Game::GameMode;
using Project::Game::GameProgressManager;

// Shape 0 (one block) is alone at the left end of rows 9 and 8; row 9 lacks only its last cell.
const char* const kDocument =
    "<SaveGame><ModeName>CLASSIC</ModeName><BlockData>"
    "<Row>-1,-1,-1,-1,-1,-1,-1,-1,-1,-1</Row><Row>-1,-1,-1,-1,-1,-1,-1,-1,-1,-1</Row>"
    "<Row>-1,-1,-1,-1,-1,-1,-1,-1,-1,-1</Row><Row>-1,-1,-1,-1,-1,-1,-1,-1,-1,-1</Row>"
    "<Row>-1,-1,-1,-1,-1,-1,-1,-1,-1,-1</Row><Row>-1,-1,-1,-1,-1,-1,-1,-1,-1,-1</Row>"
    "<Row>-1,-1,-1,-1,-1,-1,-1,-1,-1,-1</Row><Row>-1,-1,-1,-1,-1,-1,-1,-1,-1,-1</Row>"
    "<Row>5,-1,-1,-1,-1,-1,-1,-1,-1,-1</Row><Row>7,7,7,7,7,7,7,7,7,-1</Row>"
    "</BlockData><ShapeInfo>0,-1,1</ShapeInfo><Score>250</Score><TotalRescueDone>0</TotalRescueDone>"
    "<TotalFreeRescueDone>0</TotalFreeRescueDone><PlacedBombs/><RemainingTime>60</RemainingTime>"
    "<MovesCount>0</MovesCount></SaveGame>";

std::vector<std::string> Rows(const std::string& document) {
  std::string problem;
  auto data = GameProgressManager::ParseSession(document, GameMode::CLASSIC, problem);
  return data ? data->blockGridInfo : std::vector<std::string>{};
}

class SavedGameDriverTest : public ::testing::Test {
 protected:
  // The game's state after some seconds of play (an empty object, and a failure, when it gave none).
  static Json StateAfter(TestSupport::GameProcess& game, double seconds) {
    game.Ask({{"cmd", "step"}, {"seconds", seconds}});
    const Json answer = game.Ask({{"cmd", "state"}});
    EXPECT_EQ(answer.value("ok", false), true) << answer;
    return answer.contains("state") ? answer["state"] : Json::object();
  }
  TestSupport::GameProcess Session(const std::vector<std::string>& more = {"--scene", "MainScene"}) {
    std::vector<std::string> arguments = {"--headless", "--automation", "--seed", "4", "--prefs", prefs};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return TestSupport::GameProcess(BP_GAME_BINARY, arguments);
  }
  Engine::Testing::TempDir dir;
  const std::string prefs = dir.File("prefs.db");
};

TEST_F(SavedGameDriverTest, AStoredDocumentIsTheNextGameAndTheNextMoveRewritesIt) {
  {
    auto first = Session();
    EXPECT_EQ(first.Ask({{"cmd", "set_pref"}, {"key", "GameProgressCLASSIC"}, {"text", kDocument}})["ok"], true);
    // A player who has played before: the very first set-up saves the game again after its advert.
    EXPECT_EQ(first.Ask({{"cmd", "set_pref"}, {"key", "first_time"}, {"int", 1}})["ok"], true);
    EXPECT_EQ(first.Quit(), 0);
  }
  auto second = Session();
  Json state = StateAfter(second, 1);
  ASSERT_EQ(state.value("board", Json::array()).size(), 10u) << state;
  EXPECT_EQ(state["board"][9], Json::parse("[7,7,7,7,7,7,7,7,7,-1]"));
  EXPECT_EQ(state["board"][8][0], 5);
  EXPECT_EQ(state["score"], 250);
  EXPECT_EQ(state["tray"][0]["id"], 0);
  EXPECT_TRUE(state["tray"][1].is_null());
  EXPECT_EQ(state["tray"][2]["id"], 1);
  // Laid out and kept as it was until a move replaces it.
  EXPECT_EQ(second.Ask({{"cmd", "get_pref"}, {"key", "GameProgressCLASSIC"}})["text"], kDocument);

  Json move = second.Ask({{"cmd", "place"}, {"slot", 0}, {"row", 9}, {"col", 9}});  // completes row 9
  ASSERT_EQ(move["placed"], true) << move;
  EXPECT_EQ(move["lines"], 1);
  const Json saved = second.Ask({{"cmd", "get_pref"}, {"key", "GameProgressCLASSIC"}});
  const std::vector<std::string> rows = Rows(saved.value("text", ""));
  ASSERT_EQ(rows.size(), 10u) << saved;
  EXPECT_EQ(rows[9], "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1");
  EXPECT_EQ(rows[8], "5,-1,-1,-1,-1,-1,-1,-1,-1,-1");
  EXPECT_EQ(second.Quit(), 0);
}

// A stored game, a start that resumes it and a quit before any move: the next start resumes it again,
// whichever way the game was reached, on a first set-up or a later one, with adverts or without.
TEST_F(SavedGameDriverTest, AStartAndAQuitWithNoMoveKeepTheSavedGame) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    bool throughMenu;
    int firstTime;
    bool awayAndBack;  // the window loses and regains the focus (an interstitial shows) before the quit
  } cases[] = {{"--scene MainScene", {"--scene", "MainScene"}, false, 1, false},
               {"--scene MainScene, first set-up", {"--scene", "MainScene"}, false, 0, false},
               {"the menu's play button", {"--scene", "Main Menu"}, true, 1, false},
               {"adverts on, quit under the advert", {"--scene", "MainScene", "--ad-fill", "1"}, false, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      auto setup = Session();
      setup.Ask({{"cmd", "set_pref"}, {"key", "GameProgressCLASSIC"}, {"text", kDocument}});
      setup.Ask({{"cmd", "set_pref"}, {"key", "first_time"}, {"int", c.firstTime}});
      EXPECT_EQ(setup.Quit(), 0);
    }
    for (int start = 0; start < 2; ++start) {
      auto game = Session(c.arguments);
      if (c.throughMenu) {
        game.Ask({{"cmd", "step"}, {"seconds", 1}});
        EXPECT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-play"}})["ok"], true);
      }
      Json state = StateAfter(game, 2);
      ASSERT_EQ(state.value("board", Json::array()).size(), 10u) << state;
      EXPECT_EQ(state["board"][9], Json::parse("[7,7,7,7,7,7,7,7,7,-1]")) << "start " << start;
      EXPECT_EQ(state["score"], 250);
      EXPECT_EQ(state["tray"][0]["id"], 0);
      EXPECT_TRUE(state["tray"][1].is_null());
      EXPECT_EQ(state["tray"][2]["id"], 1);
      if (c.awayAndBack) {
        game.Ask({{"cmd", "focus"}, {"value", false}});
        game.Ask({{"cmd", "focus"}, {"value", true}});
        game.Ask({{"cmd", "step"}, {"seconds", 3}});
        EXPECT_FALSE(game.Ask({{"cmd", "ads"}})["showing"].is_null()) << "the advert of the return is up";
      }
      EXPECT_EQ(game.Ask({{"cmd", "get_pref"}, {"key", "GameProgressCLASSIC"}})["text"], kDocument);
      EXPECT_EQ(game.Quit(), 0);
    }
  }
}

TEST_F(SavedGameDriverTest, ABrokenStoredDocumentStartsAnEmptyGameAndIsKeptAside) {
  const std::string broken = std::string(kDocument).substr(0, 200);
  {
    auto first = Session();
    first.Ask({{"cmd", "set_pref"}, {"key", "GameProgressCLASSIC"}, {"text", broken}});
    EXPECT_EQ(first.Quit(), 0);
  }
  auto second = Session();
  Json state = StateAfter(second, 1);
  ASSERT_EQ(state.value("board", Json::array()).size(), 10u) << state;
  for (const Json& row : state["board"]) EXPECT_EQ(row, Json(std::vector<int>(10, -1)));
  EXPECT_EQ(state["score"], 0);
  EXPECT_EQ(second.Ask({{"cmd", "get_pref"}, {"key", "GameProgressCLASSIC.unreadable"}}).value("text", ""), broken);
  bool logged = false;
  const Json log = second.Ask({{"cmd", "log"}});
  for (const Json& line : log.value("lines", Json::array()))
    logged = logged || line.get<std::string>().find("Saved game 'GameProgressCLASSIC' cannot be read") != std::string::npos;
  EXPECT_TRUE(logged);
  EXPECT_EQ(second.Quit(), 0);
}

}  // namespace
#endif
