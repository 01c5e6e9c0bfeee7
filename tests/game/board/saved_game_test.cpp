// The saved game in the running gameplay scene: what a scoring move writes in each mode, what the next
// start lays out from it, and what becomes of a document that cannot be read.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "engine/platform/resources.h"
#include "game/board/game_board_generator.h"
#include "game/board/game_play.h"
#include "game/board/game_progress_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/place_command.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/score_manager.h"
#include "game/shapes/shape_info.h"
#include "game/shapes/timer.h"
#include "tests/support/game_fixture.h"

namespace Project::Game {
namespace {

constexpr GameMode kModes[] = {GameMode::CLASSIC, GameMode::TIMED, GameMode::BLAST, GameMode::ADVANCE,
                               GameMode::CHALLENGE};
bool HasBombs(GameMode m) { return m == GameMode::BLAST || m == GameMode::CHALLENGE; }
bool HasClock(GameMode m) { return m == GameMode::TIMED || m == GameMode::CHALLENGE; }

std::string EmptyRow(int columns) {
  std::string row;
  for (int c = 0; c < columns; ++c) row += c == 0 ? "-1" : ",-1";
  return row;
}

class SavedGameTest : public ::testing::Test {
 protected:
  ~SavedGameTest() override { GameController::gameMode() = GameMode::CLASSIC; }

  // Loads the gameplay scene in mode; its first frame builds the board from the store.
  void Start(GameMode mode) {
    GameController::gameMode() = mode;
    GameController::modeChosenInMenu() = true;  // as a mode picked in the menu, which the launcher keeps
    ASSERT_TRUE(game.Load("MainScene"));
    game.Seconds(0.2);  // the launcher opens the gameplay screen 0.1 s in; its first frame builds the board
  }
  GamePlay& play() const { return GamePlay::Checked(); }
  BlockShapeSpawner& spawner() const { return *BlockShapeSpawner::FindExisting(); }
  std::string Key() const { return "GameProgress" + GameModeName(GameController::gameMode()); }

  // A game in progress: shape 12's three blocks in row 0, a tray with its middle slot empty, rescues
  // and moves used, a bomb and a clock where the mode has them. Then the move scores.
  void PlayTheExampleMove() {
    game.Seconds(1.0);  // the tray has filled
    for (int c = 0; c < 3; ++c) play().CellAt(0, c)->ConvertToFilledBlock(12);
    if (HasBombs(GameController::gameMode())) play().CellAt(5, 5)->ConvertToBomb(7);
    if (ShapeInfo* middle = spawner().ShapeInSlot(1)) middle->object().Destroy();
    game.rt.StepFrames(1);
    play().TotalRescueDone = 2;
    play().TotalFreeRescueDone = 1;
    play().MoveCount = 4;
    if (Timer* clock = play().timeSlider.get()) clock->SetTime(37);
    ScoreManager::Checked().AddScore(30, false);
  }

  TestSupport::GameFixture game{7};
};

TEST_F(SavedGameTest, AScoringMoveSavesEveryElementOfItsMode) {
  pugi::xml_document skeleton;
  ASSERT_TRUE(skeleton.load_string(Engine::Resources::LoadText("BoardTemplate").value_or("").c_str()));
  const pugi::xml_node blank = skeleton.document_element();
  for (GameMode mode : kModes) {
    SCOPED_TRACE(GameModeName(mode));
    Start(mode);
    PlayTheExampleMove();
    const std::string text = game.prefs.GetString(Key(), "");
    EXPECT_EQ(text.rfind("<?xml", 0), std::string::npos);  // no declaration
    EXPECT_NE(text.find("\n  <ModeName>"), std::string::npos);  // indented
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str())) << text;
    const pugi::xml_node root = doc.document_element();
    EXPECT_STREQ(root.name(), blank.name());
    EXPECT_EQ(root.child_value("ModeName"), GameModeName(mode));

    std::vector<std::string> rows;
    for (pugi::xml_node row : root.child("BlockData").children("Row")) rows.emplace_back(row.text().get());
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], "12,12,12,-1,-1,-1,-1,-1,-1,-1");
    for (std::size_t r = 1; r < 10; ++r) EXPECT_EQ(rows[r], EmptyRow(10)) << r;  // a bomb on an empty cell too

    const std::string tray = std::to_string(spawner().ShapeInSlot(0)->ShapeID) + ",-1," +
                             std::to_string(spawner().ShapeInSlot(2)->ShapeID);
    EXPECT_EQ(root.child_value("ShapeInfo"), tray);
    EXPECT_STREQ(root.child_value("Score"), "30");
    EXPECT_STREQ(root.child_value("TotalRescueDone"), "2");
    EXPECT_STREQ(root.child_value("TotalFreeRescueDone"), "1");
    EXPECT_STREQ(root.child_value("MovesCount"), "4");

    const pugi::xml_node bombs = root.child("PlacedBombs");
    ASSERT_TRUE(bombs);
    if (HasBombs(mode)) {
      const pugi::xml_node bomb = bombs.child("Bomb");
      EXPECT_EQ(GameProgressManager::ConverToPlacedBombInfo(bomb), (PlacedBomb{5, 5, 7}));
      EXPECT_FALSE(bomb.next_sibling("Bomb"));
    } else {
      EXPECT_FALSE(bombs.first_child());  // as in the template
    }
    EXPECT_STREQ(root.child_value("RemainingTime"), HasClock(mode) ? "37" : blank.child_value("RemainingTime"));
  }
}

TEST_F(SavedGameTest, TheNextStartResumesTheSavedGameAndKeepsItUntilAMove) {
  for (GameMode mode : kModes) {
    SCOPED_TRACE(GameModeName(mode));
    Start(mode);
    PlayTheExampleMove();
    const std::int32_t first = spawner().ShapeInSlot(0)->ShapeID;
    const std::int32_t last = spawner().ShapeInSlot(2)->ShapeID;
    ASSERT_TRUE(game.prefs.HasKey(Key()));

    Start(mode);  // the program is opened again
    for (int c = 0; c < 10; ++c) EXPECT_EQ(play().CellAt(0, c)->blockID, c < 3 ? 12 : -1) << c;
    EXPECT_TRUE(play().CellAt(0, 0)->isFilled);
    EXPECT_EQ(play().CellAt(5, 5)->isBomb, HasBombs(mode));
    if (HasBombs(mode)) {
      EXPECT_EQ(play().CellAt(5, 5)->bombCounter, 7);
    }
    EXPECT_EQ(ScoreManager::Checked().Score, 30);
    EXPECT_EQ(play().MoveCount, 4);
    EXPECT_EQ(play().TotalRescueDone, 2);  // rescues used stay used
    EXPECT_EQ(play().TotalFreeRescueDone, 1);
    if (HasClock(mode)) {
      EXPECT_EQ(play().timeSlider->GetRemainingTime(), 37);
    }
    EXPECT_TRUE(game.prefs.HasKey(Key()));  // laid out and kept

    game.Seconds(0.5);  // the tray is restored 0.2 s in
    ASSERT_TRUE(spawner().ShapeInSlot(0));
    EXPECT_EQ(spawner().ShapeInSlot(0)->ShapeID, first);
    EXPECT_EQ(spawner().ShapeInSlot(2)->ShapeID, last);
    // The bomb modes refill an emptied slot as the move did; the others keep it empty.
    ASSERT_EQ(spawner().ShapeInSlot(1) != nullptr, HasBombs(mode));
    const std::string tray = spawner().GetAllOnBoardShapeNames();

    Start(mode);  // left again before any move scored: the same game, with the same tray
    EXPECT_EQ(play().CellAt(0, 0)->blockID, 12);
    EXPECT_EQ(ScoreManager::Checked().Score, 30);
    game.Seconds(0.5);
    EXPECT_EQ(spawner().GetAllOnBoardShapeNames(), tray);
  }
}

// The tray the player leaves, after the move that refilled it, is the tray the next start restores.
TEST_F(SavedGameTest, TheTrayLeftAfterARefillIsTheTrayResumed) {
  for (GameMode mode : kModes) {
    SCOPED_TRACE(GameModeName(mode));
    Start(mode);
    game.Seconds(1.0);
    // The bomb modes refill a slot after its move; the others deal a new tray after the third.
    const int moves = HasBombs(mode) ? 1 : 3;
    for (int slot = 0; slot < moves; ++slot) {
      ShapeInfo* shape = spawner().ShapeInSlot(slot);
      ASSERT_TRUE(shape);
      const Block* spot = nullptr;
      for (const auto& cell : play().blockGrid)
        if (!spot && !cell->isFilled && play().CheckShapeCanPlace(cell.get(), shape)) spot = cell.get();
      ASSERT_TRUE(spot);
      ASSERT_EQ(PlaceCommand::Place({{"slot", slot}, {"row", spot->rowID}, {"col", spot->columnID}})["placed"], true);
    }
    game.Seconds(0.5);
    const std::string left = spawner().GetAllOnBoardShapeNames();
    ASSERT_EQ(spawner().TrayShapes().size(), 3u) << left;

    Start(mode);  // the program is opened again
    game.Seconds(0.5);
    EXPECT_EQ(spawner().GetAllOnBoardShapeNames(), left);
  }
}

TEST_F(SavedGameTest, ANineRowDocumentBuildsANineRowBoardAndIsSavedSo) {
  std::string doc = "<SaveGame><ModeName>CLASSIC</ModeName><BlockData>";
  for (int r = 0; r < 9; ++r) doc += "<Row>" + std::string(r == 8 ? "3," + EmptyRow(9) : EmptyRow(10)) + "</Row>";
  doc += "</BlockData><ShapeInfo>-1,-1,-1</ShapeInfo><Score>0</Score><TotalRescueDone>0</TotalRescueDone>"
         "<TotalFreeRescueDone>0</TotalFreeRescueDone><RemainingTime>60</RemainingTime><MovesCount>0</MovesCount>"
         "</SaveGame>";
  game.prefs.SetString("GameProgressCLASSIC", doc);
  Start(GameMode::CLASSIC);
  EXPECT_EQ(GameBoardGenerator::Checked().TotalRows, 9);
  ASSERT_EQ(play().blockGrid.size(), 90u);
  EXPECT_EQ(play().CellAt(8, 0)->blockID, 3);
  EXPECT_FALSE(play().CellAt(9, 0));

  ScoreManager::Checked().AddScore(10, false);
  pugi::xml_document saved;
  ASSERT_TRUE(saved.load_string(game.prefs.GetString("GameProgressCLASSIC", "").c_str()));
  std::vector<std::string> rows;
  for (pugi::xml_node row : saved.document_element().child("BlockData").children("Row")) rows.emplace_back(row.text().get());
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[8], "3," + EmptyRow(9));
}

TEST_F(SavedGameTest, ABrokenDocumentStartsAnEmptyGameAndSurvivesTheNextSave) {
  const std::string broken = "<SaveGame><ModeName>CLASSIC</ModeName><BlockData><Row>12,12,12";
  game.prefs.SetString("GameProgressCLASSIC", broken);
  Start(GameMode::CLASSIC);
  for (const auto& cell : play().blockGrid) EXPECT_FALSE(cell->isFilled);
  game.Seconds(1.0);
  EXPECT_EQ(spawner().TrayShapes().size(), 3u);  // a fresh tray
  ScoreManager::Checked().AddScore(10, false);
  EXPECT_TRUE(game.prefs.HasKey("GameProgressCLASSIC"));
  EXPECT_EQ(game.prefs.GetString("GameProgressCLASSIC.unreadable", ""), broken);
}

TEST_F(SavedGameTest, ALostGameIsNotResumed) {
  Start(GameMode::CLASSIC);
  PlayTheExampleMove();
  ASSERT_TRUE(game.prefs.HasKey("GameProgressCLASSIC"));
  play().OnGameOver();
  EXPECT_FALSE(game.prefs.HasKey("GameProgressCLASSIC"));
  Start(GameMode::CLASSIC);
  EXPECT_EQ(play().CellAt(0, 0)->blockID, -1);
}

TEST_F(SavedGameTest, EachModeKeepsItsOwnGame) {
  Start(GameMode::TIMED);
  PlayTheExampleMove();
  Start(GameMode::CLASSIC);
  game.Seconds(1.0);  // a move scores once the tray is dealt
  ScoreManager::Checked().AddScore(10, false);
  EXPECT_TRUE(game.prefs.HasKey("GameProgressCLASSIC"));
  Start(GameMode::TIMED);
  EXPECT_EQ(play().CellAt(0, 0)->blockID, 12);
  EXPECT_TRUE(game.prefs.HasKey("GameProgressCLASSIC"));
}

}  // namespace
}  // namespace Project::Game
