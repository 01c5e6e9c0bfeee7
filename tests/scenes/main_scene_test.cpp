/*
 * Starts the main scene with known seeds and preferences and reads the result back as the JSON
 * state report, so board, tray, score and stack are checked without touching the objects behind
 * them. Time is stepped by hand, and the checks depend on it: the board comes first, then the
 * tray. One shared helper defines a fresh game for both the in-process test and the run of the
 * real program, so the two are held to the same rules. Further tests cover the shape list and the
 * avatar in the profile badge.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/screens/game_state_report.h"
#include "scenes/avatar_art.h"
#include "tests/support/game_fixture.h"

using Json = nlohmann::json;
using Project::Game::GameStateReport;

namespace {
// Takes a state report from either source. The size checks are assertions, so a board or tray of
// the wrong size ends the helper before its entries are read.
void ExpectFreshGame(const Json& state) {
  EXPECT_EQ(state["scene"], "MainScene");
  EXPECT_EQ(state["mode"], "CLASSIC");
  ASSERT_EQ(state["board"].size(), 10u);
  // Comparing with a whole row of ten -1 values checks the width of the row and its emptiness
  // together.
  for (const Json& row : state["board"]) EXPECT_EQ(row, Json(std::vector<int>(10, -1)));
  ASSERT_EQ(state["tray"].size(), 3u);
  for (const Json& slot : state["tray"]) {
    ASSERT_TRUE(slot.is_object()) << state["tray"];
    EXPECT_TRUE(slot["id"].is_number_integer());
    EXPECT_EQ(slot["canPlace"], true);  // everything fits an empty board
    EXPECT_FALSE(slot["blocks"].empty());
  }
  EXPECT_EQ(state["score"], 0);
  EXPECT_EQ(state["stack"], Json::parse(R"(["GamePlay"])"));
}
}  // namespace

TEST(MainScene, AGameStartsWithAnEmptyBoardAndAFullTray) {
  TestSupport::GameFixture game(11);
  ASSERT_TRUE(game.Load("MainScene"));
  // The game screen comes 0.1 s after the launcher's first frame and builds its board on its own first
  // frame; before that no cell is shown, so no row may be reported.
  const Json before = GameStateReport::State()["board"];
  EXPECT_TRUE(before.is_null() || before.empty()) << before;
  // At 0.35 s the tray must still be empty; a further 1.0 s carries the game past the fill at 0.4
  // s.
  game.Seconds(0.35);
  EXPECT_TRUE(GameStateReport::State()["tray"][0].is_null()) << "the tray fills 0.4 s after the start";
  game.Seconds(1.0);
  ExpectFreshGame(GameStateReport::State());
}

TEST(MainScene, TheSameSeedDealsTheSameTray) {
  // Each call builds and drops its own game, so the second deal owes nothing to the first except
  // the seed.
  auto tray = [](unsigned long long seed) {
    TestSupport::GameFixture game(seed);
    game.Load("MainScene");
    game.Seconds(1.5);
    Json ids = Json::array();
    const Json state = GameStateReport::State();
    for (const Json& slot : state["tray"]) ids.push_back(slot["id"]);
    return ids;
  };
  EXPECT_EQ(tray(5), tray(5));
}

TEST(MainScene, ShapesListsEveryTemplateWithItsBlocks) {
  TestSupport::GameFixture game;
  Json shapes = GameStateReport::Shapes()["shapes"];
  ASSERT_GE(shapes.size(), 33u);
  std::set<std::string> types;
  for (const Json& s : shapes) {
    types.insert(s["type"].get<std::string>());
    EXPECT_FALSE(s["blocks"].empty());
  }
  // There may be more templates than types, so the list is checked for at least 33 entries and the
  // set of types for exactly 33.
  EXPECT_EQ(types.size(), 33u);
  EXPECT_EQ(shapes[0]["id"], 0);
  EXPECT_EQ(shapes[0]["blocks"], Json::parse("[[0,0]]"));
}

#ifdef BP_GAME_BINARY
// The real program through the automation protocol, as tools and the soak bot use it.
TEST(MainScene, TheProgramReportsAFreshGameThroughTheDriver) {
  // The shell's printf writes three commands, one a line. The step of 1.5 s comes before the state
  // request so that the tray has been dealt, and quit lets the program end by itself.
  std::string cmd = std::string("printf '{\"cmd\":\"step\",\"seconds\":1.5}\\n{\"cmd\":\"state\"}\\n{\"cmd\":\"quit\"}\\n' | ") +
                    BP_GAME_BINARY + " --headless --automation --seed 3 --prefs :memory: --scene MainScene --tutorials-seen";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::vector<Json> answers;
  // One line is one answer, and a state report is long, so the buffer is large; being static it
  // stays off the stack.
  static char buf[1 << 20];
  while (fgets(buf, sizeof buf, p)) answers.push_back(Json::parse(buf));
  // The status is that of the last command in the pipe, the game, so a crash after the answers
  // still fails.
  EXPECT_EQ(pclose(p), 0);
  ASSERT_EQ(answers.size(), 3u);
  ExpectFreshGame(answers[1]["state"]);
}
#endif

TEST(MainScene, TheProfileBadgeShowsTheStoredAvatarOrTheFirstForANumberWithoutOne) {
  // Pairs of stored and shown number: 5 and 11 are kept, while 99 and -3 have no avatar and fall
  // back to 0. Each pair gets a new game because the preference is set before the scene loads.
  for (const auto& [stored, shown] : std::vector<std::pair<int, int>>{{5, 5}, {11, 11}, {99, 0}, {-3, 0}}) {
    SCOPED_TRACE(stored);
    TestSupport::GameFixture game;
    game.prefs.SetInt("avatarID", stored);
    ASSERT_TRUE(game.Load("MainScene"));
    game.Seconds(0.5);
    Engine::Object* avatar = game.rt.FindObject("Canvas/GamePlay/TopBar/ProfileBadge/Avatar");
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->GetComponent<Engine::Image>()->sprite, Scenes::AvatarArt::One(shown));
  }
}
