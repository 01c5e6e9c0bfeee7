/*
 * Checks how the text of a saved game becomes session data, and what becomes of the text when it
 * cannot be read. Each mode has its own key, "GameProgress" followed by the mode's name, so a test
 * sets the mode before it reads. A good save stays where it is; a broken one is logged, moved to
 * the same key with ".unreadable" added, and reported as no data. The remaining tests cover the
 * tutorial templates, which clear the mode's records when loaded, the deletion of a save, and the
 * helpers that write and read single elements.
 */
#include "game/board/game_progress_manager.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "game/screens/game_controller.h"
#include "tests/game/board/board_fixture.h"

namespace Project::Game {
namespace {

using GameProgressManagerTest = BoardFixture;

TEST_F(GameProgressManagerTest, ReadsEveryElementOfASavedGame) {
  // In this mode both the bombs and the remaining time are read, so one save can cover every
  // element.
  GameController::gameMode() = GameMode::CHALLENGE;
  store.SetString("GameProgressCHALLENGE",
                  SavedGame({"1,-1", "-1,2"}, "CHALLENGE",
                            "<PlacedBombs><Bomb rowID=\"1\" columnID=\"0\" bombCounter=\"6\"/>"
                            "<Bomb rowID=\"0\" columnID=\"1\" bombCounter=\"x\"/></PlacedBombs>"
                            "<RemainingTime>42</RemainingTime>"));
  store.SetString("Old-Player", "True");
  // Turned off first, so that the true checked below can only come from the reading.
  play->isPlayed = false;
  auto data = progress->GetPreviousSessionData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->currentMode, GameMode::CHALLENGE);
  EXPECT_EQ(data->blockGridInfo, (std::vector<std::string>{"1,-1", "-1,2"}));
  EXPECT_EQ(data->shapeInfo, "-1,-1,-1");
  // The score, the shapes, the rescue counts and the moves are not given above; they are what the
  // fixture's SavedGame writes into every text.
  EXPECT_EQ(data->score, 40);
  EXPECT_EQ(data->totalRescueDone, 1);
  EXPECT_EQ(data->totalFreeRescueDone, 0);
  // Row, column and counter of each bomb, in document order. The counter "x" reads as 0 and does
  // not make the save unreadable.
  EXPECT_EQ(data->placedBombInfo, (std::vector<PlacedBomb>{{1, 0, 6}, {0, 1, 0}}));
  EXPECT_EQ(data->remainingTime, 42);
  EXPECT_EQ(data->movesCount, 3);
  EXPECT_TRUE(play->isPlayed);
  EXPECT_TRUE(store.HasKey("GameProgressCHALLENGE"));  // reading leaves the save in place
}

TEST_F(GameProgressManagerTest, ModesWithoutBombsOrClockIgnoreThoseElements) {
  store.SetString("GameProgressCLASSIC",
                  SavedGame({"-1"}, "CLASSIC", "<PlacedBombs><Bomb rowID=\"0\" columnID=\"0\" bombCounter=\"3\"/></PlacedBombs>"));
  auto data = progress->GetPreviousSessionData();
  ASSERT_TRUE(data);
  // The bomb is in the text, but this mode skips it.
  EXPECT_TRUE(data->placedBombInfo.empty());
  EXPECT_EQ(data->remainingTime, 0);  // and no RemainingTime element is needed
}

TEST_F(GameProgressManagerTest, NoSavedGameReadsAsNone) {
  EXPECT_FALSE(progress->GetPreviousSessionData());
  store.SetString("GameProgressCLASSIC", "");
  EXPECT_FALSE(progress->GetPreviousSessionData());
  // Having no save is an ordinary state, unlike an unreadable one, so nothing is logged.
  EXPECT_TRUE(Engine::Log::Lines().empty());
}

TEST_F(GameProgressManagerTest, AnUnreadableSavedGameIsLoggedOnceReadsAsNoneAndIsKeptAside) {
  const std::string good = SavedGame({"1,-1", "-1,2"});
  // Each text breaks one rule of the reader: well-formed XML, the required elements, a known mode
  // name, rows of equal length, a clock in TIMED, or a sensible board size, which 5000 rows
  // exceed.
  const struct {
    const char* why;
    GameMode mode;
    std::string text;
  } cases[] = {
      {"not XML", GameMode::CLASSIC, "this is not a saved game"},
      {"cut in half", GameMode::CLASSIC, good.substr(0, good.size() / 2)},
      {"wrong root content", GameMode::CLASSIC, "<SaveGame><Board>1,2,3</Board></SaveGame>"},
      {"HEXAGON as mode", GameMode::CLASSIC, SavedGame({"-1"}, "HEXAGON")},
      {"no Score", GameMode::CLASSIC,
       "<SaveGame><ModeName>CLASSIC</ModeName><ShapeInfo>1,2,3</ShapeInfo><TotalRescueDone>0</TotalRescueDone>"
       "<TotalFreeRescueDone>0</TotalFreeRescueDone><MovesCount>0</MovesCount></SaveGame>"},
      {"rows of unequal length", GameMode::CLASSIC, SavedGame({"1,-1,-1", "-1,2", "-1,-1,-1"})},
      {"timed without its clock", GameMode::TIMED, SavedGame({"-1"}, "TIMED")},
      {"an absurd board", GameMode::CLASSIC, SavedGame(std::vector<std::string>(5000, "-1,-1"))},
  };
  for (const auto& c : cases) {
    GameController::gameMode() = c.mode;
    const std::string key = "GameProgress" + GameModeName(c.mode);
    store.SetString(key, c.text);
    // Cleared for each case, so that the counts below do not include lines of the case before.
    Engine::Log::Clear();
    EXPECT_FALSE(progress->GetPreviousSessionData()) << c.why;
    // Both a missing and an unreadable save give no data; this flag tells the two apart.
    EXPECT_TRUE(progress->LastSaveUnreadable()) << c.why;
    EXPECT_EQ(LoggedLinesWith("Saved game '" + key + "' cannot be read"), 1) << c.why;
    EXPECT_EQ(Engine::Log::Lines().size(), 1u) << c.why;
    // Moved aside, so the next save cannot destroy it; the newest unreadable one is what is kept.
    EXPECT_FALSE(store.HasKey(key)) << c.why;
    // Compared inside EXPECT_TRUE, so a failure does not print the text of 5000 rows.
    EXPECT_TRUE(store.GetString(key + ".unreadable", "") == c.text) << c.why;
  }
  // The copies are kept by mode too, so the TIMED failure did not replace the CLASSIC one.
  EXPECT_TRUE(store.HasKey("GameProgressCLASSIC.unreadable"));
  EXPECT_TRUE(store.HasKey("GameProgressTIMED.unreadable"));
}

TEST_F(GameProgressManagerTest, LettersInARowAreNotABrokenDocument) {
  // Well-formed and with rows of equal length, which is all the reader asks of rows; it hands them
  // on as text, so "7x" comes back unchanged.
  store.SetString("GameProgressCLASSIC", SavedGame({"ab,-1", "-1,7x"}));
  auto data = progress->GetPreviousSessionData();
  ASSERT_TRUE(data);  // the cells read tolerantly when laid out (shape 0)
  EXPECT_EQ(data->blockGridInfo, (std::vector<std::string>{"ab,-1", "-1,7x"}));
  EXPECT_FALSE(progress->LastSaveUnreadable());
  EXPECT_FALSE(store.HasKey("GameProgressCLASSIC.unreadable"));
}

TEST_F(GameProgressManagerTest, ATutorialTemplateDeletesTheModesBestScoreAndSavedGame) {
  // The mode decides which records go. Both modes get a score and a save so that the untouched
  // pair can be compared.
  GameController::gameMode() = GameMode::TIMED;
  store.SetInt("BestScore_TIMED", 500);
  store.SetInt("BestScore_CLASSIC", 700);
  store.SetString("GameProgressTIMED", SavedGame({"-1"}, "TIMED", "<RemainingTime>5</RemainingTime>"));
  store.SetString("GameProgressCLASSIC", SavedGame({"-1"}));
  auto data = progress->GetTutorialSessionData("TutorialTemplate1");
  ASSERT_TRUE(data);
  // The template's own time, not the 5 of the stored save.
  EXPECT_EQ(data->remainingTime, 60);
  EXPECT_FALSE(store.HasKey("BestScore_TIMED"));
  EXPECT_FALSE(store.HasKey("GameProgressTIMED"));
  EXPECT_EQ(store.GetInt("BestScore_CLASSIC", 0), 700);  // other modes keep theirs
  EXPECT_TRUE(store.HasKey("GameProgressCLASSIC"));
  // An unknown template name gives no data.
  EXPECT_FALSE(progress->GetTutorialSessionData("NoSuchTemplate"));
}

TEST_F(GameProgressManagerTest, ShippedTemplatesAreTenByTenBoardsTheReaderTakes) {
  // What the tutorial boards hold is checked by the tutorial's own tests; here: the reader takes them.
  for (const char* name : {"TutorialTemplate1", "TutorialTemplate2"}) {
    std::string problem;
    // A template that does not load is parsed as empty text, so it shows up as a failed parse with
    // its name in the message. CHALLENGE takes in bombs and clock as well, so those parts are read
    // too.
    auto data = GameProgressManager::ParseSession(Engine::Resources::LoadText(name).value_or(""), GameMode::CHALLENGE, problem);
    ASSERT_TRUE(data) << name << ": " << problem;
    ASSERT_EQ(data->blockGridInfo.size(), 10u) << name;
    // Nine commas separate ten cells.
    for (const std::string& row : data->blockGridInfo) EXPECT_EQ(std::count(row.begin(), row.end(), ','), 9) << name;
  }
  // The writer's skeleton: every element present, BlockData and PlacedBombs empty.
  std::string problem;
  // A document without rows is accepted here, so an empty grid by itself is no reading error.
  auto skeleton = GameProgressManager::ParseSession(Engine::Resources::LoadText("BoardTemplate").value_or(""),
                                                    GameMode::CHALLENGE, problem);
  ASSERT_TRUE(skeleton) << problem;
  EXPECT_TRUE(skeleton->blockGridInfo.empty());
  EXPECT_TRUE(skeleton->placedBombInfo.empty());
}

TEST_F(GameProgressManagerTest, ClearProgressDeletesOnlyTheCurrentModesSave) {
  // Neither text is a real save: clearing goes by the key and does not read what is stored there.
  store.SetString("GameProgressCLASSIC", "a");
  store.SetString("GameProgressBLAST", "b");
  progress->ClearProgress();
  EXPECT_FALSE(store.HasKey("GameProgressCLASSIC"));
  EXPECT_TRUE(store.HasKey("GameProgressBLAST"));
  EXPECT_EQ(LoggedLinesWith("clear save"), 1);
}

TEST_F(GameProgressManagerTest, BombElementsRoundTrip) {
  // Must outlive the nodes below, which are only handles into this document.
  pugi::xml_document doc;
  pugi::xml_node bombs = doc.append_child("PlacedBombs");
  GameProgressManager::CreateXElement(doc, "Score", "120");
  // The arguments are row, column and counter, three different numbers, so a mix-up between
  // writing and reading would show.
  pugi::xml_node bomb = GameProgressManager::CreateBombElement(bombs, 3, 4, 9);
  EXPECT_EQ(GameProgressManager::ConverToPlacedBombInfo(bomb), (PlacedBomb{3, 4, 9}));
  EXPECT_STREQ(doc.child("Score").text().get(), "120");
}

}  // namespace
}  // namespace Project::Game
