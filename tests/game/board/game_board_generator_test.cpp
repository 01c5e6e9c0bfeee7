/*
 * Checks how a board is laid out into `play->blockGrid` and the children of `content`: with
 * nothing saved, from saved text in the store, or from a tutorial template. The tests put the
 * save, the game mode or the screen size in place first and then call the generator, since the
 * layout follows what it finds at that moment. Cells are listed row by row, so a cell's index is
 * row * columns + column, and most lookups here rest on that rule. The last test covers the way
 * back, from a laid out board to an empty one.
 */
#include "game/board/game_board_generator.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/grid_layout.h"
#include "game/board/board_art.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_controller.h"
#include "game/foundation/reference_helper.h"
#include "game/leaderboard/load_data_user.h"
#include "game/shapes/score_manager.h"
#include "tests/game/board/board_fixture.h"
#include "tests/support/placed_manager.h"

namespace Project::Game {
namespace {

// Laying out a board sets the score, so the scene's score manager (and the rank it shows) is there too.
class GameBoardGeneratorTest : public BoardFixture {
 protected:
  // The base fixture is complete before this body runs, so its runtime can already take managers,
  // and all three are in the scene before a test body calls the generator.
  GameBoardGeneratorTest() {
    TestSupport::PlaceManager<ScoreManager>(rt);
    TestSupport::PlaceManager<LoadDataUser>(rt);  // the score's rank
    TestSupport::PlaceManager<ReferenceHelper>(rt);
  }
};

// Builds the text of one saved row. The comma goes in front of every item but the first, so none
// trails: RowOf(3) gives "-1,-1,-1", three empty cells.
std::string RowOf(int items, const std::string& item = "-1") {
  std::string row;
  for (int i = 0; i < items; ++i) row += (i ? "," : "") + item;
  return row;
}

TEST_F(GameBoardGeneratorTest, NormalBoardIsTenByTenNamedAndListedRowByRow) {
  generator->GenerateBoard();
  ASSERT_EQ(play->blockGrid.size(), 100u);
  ASSERT_EQ(content->ChildCount(), 100u);
  // Both ends of the first row, one cell in the middle and the last cell: index 37 must come out
  // as row 3, column 7.
  for (int index : {0, 9, 37, 99}) {
    const Block* cell = play->blockGrid[static_cast<std::size_t>(index)].get();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rowID, index / 10);
    EXPECT_EQ(cell->columnID, index % 10);
    EXPECT_EQ(cell->object().name(), "Block-" + std::to_string(index / 10) + "-" + std::to_string(index % 10));
    EXPECT_EQ(cell->blockImage.get(), cell->object().Child(0)->GetComponent<Engine::Image>());
    // Tiles count from 1 while the grid counts from 0, so index 0 shows tile 1 and index 99 shows
    // tile 100.
    EXPECT_EQ(BackgroundName(*cell), BoardArt::TileName(index + 1));
    EXPECT_EQ(cell->blockID, -1);
    EXPECT_FALSE(cell->isFilled);
  }
  EXPECT_EQ(play->blockGrid[37]->object().name(), "Block-3-7");
}

TEST_F(GameBoardGeneratorTest, SavedGameSetsTheBoardSizeAndPicturesFollowRowOrder) {
  // Eight by nine differs from the ten by ten default in both directions, and the two numbers
  // differ from each other, so swapped rows and columns would show.
  std::vector<std::string> rows(8, RowOf(9));
  // Three written cells and RowOf(6) make nine, the width of the other rows; a save with rows of
  // unequal length is refused as unreadable.
  rows[2] = "-1,-1,0," + RowOf(6);  // one single block at row 2, column 2
  const std::string stored = SavedGame(rows);
  store.SetString("GameProgressCLASSIC", stored);
  generator->GenerateBoard();
  EXPECT_EQ(generator->TotalRows, 8);
  EXPECT_EQ(generator->TotalColumns, 9);
  ASSERT_EQ(play->blockGrid.size(), 72u);
  for (std::size_t k = 0; k < 72; ++k) EXPECT_EQ(BackgroundName(*play->blockGrid[k]), BoardArt::TileName(int(k) + 1));
  // With nine columns, row 2, column 2 is index 20. A layout that still counted ten to a row would
  // have it at 22.
  const Block& placed = *play->blockGrid[2 * 9 + 2];
  EXPECT_TRUE(placed.isFilled);
  EXPECT_EQ(placed.blockID, 0);
  // Laid out and kept as it was: it is the game until the next scoring move writes it again.
  EXPECT_EQ(store.GetString("GameProgressCLASSIC", ""), stored);
  // The grid shows the saved width: row 1 starts under row 0, not in the tenth column beside it.
  const Engine::Vec3 topLeft = play->blockGrid[0]->object().localPosition;
  // Index 9 is the first cell of row 1 on a board nine wide; on one ten wide it would be the last
  // cell of row 0. Lower rows have the smaller y.
  const Engine::Vec3 nextRow = play->blockGrid[9]->object().localPosition;
  EXPECT_EQ(nextRow.x, topLeft.x);
  EXPECT_LT(nextRow.y, topLeft.y);
}

TEST_F(GameBoardGeneratorTest, CellsBeyondTheHundredthShowThePlainCellLook) {
  // Eleven rows of ten make 110 cells, ten more than there are numbered tiles, so the change of
  // look falls between index 99 and index 100.
  store.SetString("GameProgressCLASSIC", SavedGame(std::vector<std::string>(11, RowOf(10))));
  generator->GenerateBoard();
  ASSERT_EQ(play->blockGrid.size(), 110u);
  EXPECT_EQ(BackgroundName(*play->blockGrid[99]), BoardArt::TileName(100));
  EXPECT_EQ(BackgroundName(*play->blockGrid[100]), BoardArt::kPlainTile);
  EXPECT_EQ(BackgroundName(*play->blockGrid[109]), BoardArt::kPlainTile);
}

TEST_F(GameBoardGeneratorTest, SavedRowsAreReadTolerantly) {
  std::vector<std::string> rows(10, RowOf(10));
  // The bad item costs only its own cell: the -1 and the 5 after it keep their values, and row 2,
  // from index 20 on, is read as usual.
  rows[1] = "x,-1,5,-1,-1,-1,-1,-1,-1,-1";  // not a number reads as shape 0
  store.SetString("GameProgressCLASSIC", SavedGame(rows));
  generator->GenerateBoard();
  ASSERT_EQ(play->blockGrid.size(), 100u);
  EXPECT_EQ(play->blockGrid[10]->blockID, 0);
  EXPECT_EQ(play->blockGrid[11]->blockID, -1);
  EXPECT_EQ(play->blockGrid[12]->blockID, 5);
  EXPECT_EQ(play->blockGrid[20]->blockID, -1);
}

TEST_F(GameBoardGeneratorTest, BombsAreLaidOutOnlyInTheBombModes) {
  // Both modes get the same bomb in their save, so a difference in the cell can only come from the
  // mode.
  const std::string bombs = "<PlacedBombs><Bomb rowID=\"4\" columnID=\"6\" bombCounter=\"7\"/></PlacedBombs>";
  for (GameMode mode : {GameMode::BLAST, GameMode::CLASSIC}) {
    GameController::gameMode() = mode;
    // The second mode needs a clean start: the list is emptied as well as the content, so that
    // index 46 below means a cell of the board just laid out.
    play->blockGrid.clear();
    generator->DestroyAllBlock();
    // The key and the mode name inside the text both follow the loop's mode, so each pass reads
    // its own save.
    store.SetString(PrefKeys::GameProgress(mode), SavedGame(std::vector<std::string>(10, RowOf(10)), GameModeName(mode), bombs));
    generator->GenerateBoard();
    const Block& cell = *play->blockGrid[4 * 10 + 6];
    const bool bombMode = mode == GameMode::BLAST;
    EXPECT_EQ(cell.isBomb, bombMode) << GameModeName(mode);
    // Outside the bomb mode the saved 7 is dropped altogether: the counter stays 0 and is not
    // merely hidden.
    EXPECT_EQ(cell.bombCounter, bombMode ? 7 : 0) << GameModeName(mode);
  }
}

TEST_F(GameBoardGeneratorTest, AnUnreadableSavedGameIsLoggedPlaysAFreshBoardAndIsKeptAside) {
  // The text stops inside a row with its elements still open, so it is not well-formed XML and no
  // part of it may reach the board.
  const std::string broken = "<SaveGame><ModeName>CLASSIC</ModeName><BlockData><Row>1,2";
  store.SetString("GameProgressCLASSIC", broken);
  generator->GenerateBoard();
  EXPECT_EQ(LoggedLinesWith("Saved game 'GameProgressCLASSIC' cannot be read"), 1);
  ASSERT_EQ(play->blockGrid.size(), 100u);
  for (const auto& cell : play->blockGrid) EXPECT_FALSE(cell->isFilled);
  EXPECT_EQ(store.GetString("GameProgressCLASSIC.unreadable", ""), broken);
  // The text has moved to the second key rather than been copied, so the next read finds no save
  // instead of failing on the same one again.
  EXPECT_FALSE(store.HasKey("GameProgressCLASSIC"));
}

TEST_F(GameBoardGeneratorTest, DeviceSizesReachTheTemplateAndTheGrid) {
  // Must be replaced before the board is generated, because the template and the grid take their
  // sizes during that call.
  sizes->screenSize = [] { return Engine::Vec2{1536, 2048}; };  // 3:4
  generator->GenerateBoard();
  EXPECT_EQ(generator->blockWidth, 84);  // the adjusted template's size
  EXPECT_EQ(generator->blockHeight, 84);
  const Block& cell = *play->blockGrid[0];
  // The grid's cell is one unit smaller than the template's 84, and the parts inside the cell are
  // smaller again at 78, the collider included.
  EXPECT_EQ(content->GetComponent<Engine::GridLayout>()->cellSize, (Engine::Vec2{83, 83}));
  EXPECT_EQ(cell.object().sizeDelta, (Engine::Vec2{83, 83}));  // the background is the cell, placed by the grid
  EXPECT_EQ(cell.overBlock->object().sizeDelta, (Engine::Vec2{78, 78}));
  EXPECT_EQ(cell.blockFilled->object().sizeDelta, (Engine::Vec2{78, 78}));
  EXPECT_EQ(cell.boxCollider2D->size, (Engine::Vec2{78, 78}));
}

TEST_F(GameBoardGeneratorTest, TutorialBoardComesFromItsTemplateAndPlacesEveryCell) {
  // Stored only so that its removal can be seen: loading a tutorial template deletes the current
  // mode's best score.
  store.SetInt("BestScore_CLASSIC", 900);
  generator->GenerateTutorialBoard("TutorialTemplate2");
  EXPECT_FALSE(store.HasKey("BestScore_CLASSIC"));
  ASSERT_EQ(play->blockGrid.size(), 100u);
  EXPECT_EQ(generator->blockWidth, 96);
  // Column 0 at startPosx, each further column 96 + 5 to the right; rows likewise downward.
  EXPECT_EQ(generator->startPosx, -(9 * 101 / 2));
  // Integer division: 9 * 101 is 909, and half of it is 454. The first row starts at the top, so y
  // is positive where x is negative.
  EXPECT_EQ(generator->startPosy, 9 * 101 / 2);
  EXPECT_EQ(play->blockGrid[0]->object().localPosition, (Engine::Vec3{-454, 454, 0}));
  // Index 23 is row 2, column 3, which puts the cell at x = -454 + 303 = -151 and y = 454 - 202 =
  // 252.
  EXPECT_EQ(play->blockGrid[23]->object().localPosition, (Engine::Vec3{-454 + 3 * 101, 454 - 2 * 101, 0}));
  rt.StepFrames(1);  // the grid layout must not move them back
  EXPECT_EQ(play->blockGrid[23]->object().localPosition, (Engine::Vec3{-454 + 3 * 101, 454 - 2 * 101, 0}));
}

TEST_F(GameBoardGeneratorTest, AFirstTimePlayerGetsTheFirstTutorialBoardOnceTheTutorialExists) {
  // With this flag off and no save, GenerateBoard lays out the tutorial board, recognised below by
  // its start position.
  play->isPlayed = false;
  generator->GenerateBoard();
  EXPECT_EQ(play->blockGrid.size(), 100u);
  // Tutorial cells carry positions of their own, so the layout component has to be off or it would
  // arrange them itself.
  EXPECT_FALSE(content->GetComponent<Engine::GridLayout>()->enabled());
  EXPECT_EQ(play->blockGrid[0]->object().localPosition, (Engine::Vec3{-454, 454, 0}));
}

TEST_F(GameBoardGeneratorTest, AFirstTimePlayerStaysOnTheTutorialWithItsFiveTargets) {
  play->isPlayed = false;
  generator->GenerateBoard();
  // Laying out the tutorial must leave the flag alone, or the player would count as having played
  // before finishing it.
  EXPECT_FALSE(play->isPlayed);
  EXPECT_FALSE(content->GetComponent<Engine::GridLayout>()->enabled());
  // Pairs of row and column, compared in order: rows 2 to 6 of column 5.
  const std::vector<std::pair<std::int32_t, std::int32_t>> column5{{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}};
  EXPECT_EQ(play->TutorialTargets(), column5);
}

TEST_F(GameBoardGeneratorTest, DestroyAllBlockEmptiesTheBoardContent) {
  generator->GenerateBoard();
  generator->DestroyAllBlock();
  EXPECT_EQ(content->ChildCount(), 0u);
  // The entries are references that turn null with their object, so whatever remains in the list
  // can be tested after the cells are gone.
  for (const auto& cell : play->blockGrid) EXPECT_FALSE(cell);
}

}  // namespace
}  // namespace Project::Game
