/*
 * Checks one board cell through its own operations: preview, fill, bomb, counter, conversion by
 * shape id and clearing. The fixture puts a single cell with recognisable sprites on a canvas, and
 * each test places just the managers its operations reach, then compares the cell's image, flags
 * and id. Clearing has the widest effects, as it also touches the reward button, the chest
 * countdown, the falling-piece pool and, in some game modes, the bomb. Several tests change
 * process-wide state such as the game mode or time scale, so the order of setting and restoring it
 * matters.
 */
#include "game/board/block.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/board/cell_template.h"
#include "game/board/falling_piece_pool.h"
#include "game/coins/timer_controller.h"
#include "game/foundation/pool_manager.h"
#include "game/screens/game_controller.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/shape_catalogue.h"
#include "game/shapes/shape_template.h"
#include "game/tutorial/data_tutorial_controller.h"
#include "game/screens/game_play_ui.h"
#include "tests/game/board/board_fixture.h"
#include "tests/support/placed_manager.h"

namespace Project::Game {
namespace {

// Holds the sprites as members because the cell keeps plain pointers to them; they are compared by
// address, and their names just help in reading a failure.
class BlockTest : public BoardFixture {
 protected:
  BlockTest() {
    shapeLook.name = "shape";
    bombLook.name = "bomb";
    filledLook.name = "filled";
    play->BombSprite = &bombLook;
    CellTemplate::Look look;
    look.filledBlock = &filledLook;
    Engine::Object& canvas = rt.ActiveScene().CreateObject("Canvas");
    cell = Engine::Instantiate(CellTemplate::Make(look), &canvas).GetComponent<Block>();
    // The canvas has 192 local units to one world unit: 192 / 192 = 1 and -384 / 192 = -2.
    cell->object().localPosition = {192, -384, 0};  // world (1, -2)
  }
  Engine::Image& Content() { return *cell->blockImage; }

  Engine::Sprite shapeLook, bombLook, filledLook;
  Block* cell = nullptr;
};

TEST_F(BlockTest, EachOperationShowsItsCellState) {
  TestSupport::PlaceManager<PoolManager>(rt);
  using Engine::Color;
  // Each row is the full state after its operation. A preview changes the picture but neither
  // isFilled nor blockID, and ending it leaves white with alpha 0, whereas clearing leaves all
  // four channels at 0. A bomb keeps the id it finds: 8 stays 8, and on an empty cell the result
  // is filled with id -1, so isFilled does not imply a valid id.
  const struct {
    const char* name;
    std::function<void(Block&)> act;
    const Engine::Sprite* sprite;
    Color color;
    bool isFilled;
    std::int32_t blockID;
    bool isBomb;
  } cases[] = {
      {"empty", [](Block& b) { b.SetBlockImage(nullptr, 4); b.ClearBlock(); }, nullptr, {0, 0, 0, 0}, false, -1, false},
      {"preview", [this](Block& b) { b.SetHighlightImage(&shapeLook); }, &shapeLook, {1, 1, 1, 0.5f}, false, -1, false},
      {"preview ended", [this](Block& b) { b.SetHighlightImage(&shapeLook); b.StopHighlighting(); }, nullptr,
       {1, 1, 1, 0}, false, -1, false},
      {"filled", [this](Block& b) { b.SetBlockImage(&shapeLook, 12); }, &shapeLook, {1, 1, 1, 1}, true, 12, false},
      {"bomb on an empty cell", [](Block& b) { b.ConvertToBomb(5); }, &bombLook, {1, 1, 1, 1}, true, -1, true},
      {"bomb on a filled cell", [this](Block& b) { b.SetBlockImage(&shapeLook, 8); b.ConvertToBomb(5); }, &bombLook,
       {1, 1, 1, 1}, true, 8, true},
  };
  for (const auto& c : cases) {
    // A new cell for each row, so no sprite, id or bomb flag carries over from the row before.
    Block& b = *Engine::Instantiate(CellTemplate::Make({}), nullptr).GetComponent<Block>();
    c.act(b);
    EXPECT_EQ(b.blockImage->sprite, c.sprite) << c.name;
    EXPECT_EQ(b.blockImage->color, c.color) << c.name;
    EXPECT_EQ(b.isFilled, c.isFilled) << c.name;
    EXPECT_EQ(b.blockID, c.blockID) << c.name;
    EXPECT_EQ(b.isBomb, c.isBomb) << c.name;
  }
}

TEST_F(BlockTest, DecreaseCounterReportsTheBombOnlyWhenItReachesZero) {
  TestSupport::PlaceManager<GamePlayUI>(rt);
  const struct {
    std::int32_t start;
    // The report belongs to the step that lands exactly on zero: 1 becomes 0 and reports, while 0
    // becomes -1 and stays silent, so a counter already below zero does not end the game again.
    std::int32_t after;
    bool reported;
  } cases[] = {{2, 1, false}, {1, 0, true}, {0, -1, false}};
  for (const auto& c : cases) {
    // Without this reset the reason set by the second case would still be there in the third,
    // which expects none.
    GamePlayUI::Checked().currentGameOverReson.reset();
    cell->ConvertToBomb(c.start);
    cell->DecreaseCounter();
    EXPECT_EQ(cell->bombCounter, c.after) << c.start;
    EXPECT_EQ(GamePlayUI::Checked().currentGameOverReson == GameOverReason::BOMB_COUNTER_ZERO, c.reported) << c.start;
  }
}

TEST_F(BlockTest, CountersAndRemoval) {
  cell->ConvertToBomb(3);
  // Replaces the counter instead of adding to it: 3 becomes 9, not 12.
  cell->SetCounter(9);
  EXPECT_EQ(cell->bombCounter, 9);
  EXPECT_TRUE(cell->isBomb);
  cell->RemoveCounter();
  EXPECT_FALSE(cell->isBomb);
  EXPECT_EQ(cell->bombCounter, 0);
  EXPECT_TRUE(cell->isFilled);  // the cell itself stays filled until it is cleared
}

TEST_F(BlockTest, ConvertToFilledBlockTakesTheLookOfTheCatalogueEntry) {
  TestSupport::PlaceManager<BlockShapeSpawner>(rt);
  ShapeTemplate special;
  special.ShapeID = 500;
  special.blockImage = &shapeLook;
  ShapeBlockList active;
  active.ShapeBlocks.push_back({500, &special, 1});
  BlockShapeSpawner::Checked().ActiveShapeBlockModule = &active;
  const ShapeTemplate* earlier = ShapeCatalogue::Main().Find(3);
  ASSERT_NE(earlier, nullptr);
  // The entry needs a picture of its own; with a null one the second case could not tell a found
  // look from a missing one.
  ASSERT_NE(earlier->blockImage, nullptr);
  const struct {
    std::int32_t id;
    const Engine::Sprite* look;
  } cases[] = {
      {500, &shapeLook},             // in the active list
      {3, earlier->blockImage},      // only in the catalogue (a list of an earlier score band)
      {987654, &filledLook},         // known nowhere: the plain filled look
  };
  for (const auto& c : cases) {
    // The same cell is converted three times without being cleared, so each call has to overwrite
    // the look and id of the last. An unknown id is still stored: 987654 ends up in blockID
    // although the picture is the plain filled one.
    cell->ConvertToFilledBlock(c.id);
    EXPECT_EQ(Content().sprite, c.look) << c.id;
    EXPECT_EQ(Content().color, (Engine::Color{1, 1, 1, 1})) << c.id;
    EXPECT_EQ(cell->blockID, c.id);
    EXPECT_TRUE(cell->isFilled);
  }
}

TEST_F(BlockTest, ClearingTheRewardCellHidesTheButtonAndRestartsTheChestCountdown) {
  TestSupport::PlaceManager<TimerController>(rt);
  TestSupport::PlaceManager<PoolManager>(rt);
  Engine::Object& keeper = rt.ActiveScene().CreateObject("Tutorials");
  auto& tutorial = keeper.AddComponent<DataTutorialController>();
  for (bool chestDone : {false, true}) {
    tutorial.completeChest = chestDone;
    tutorial.countTimeGoldChest = 0;
    Engine::Log::Clear();
    // Clearing hides the button, so it has to be shown again for each round. The visible button is
    // what makes this a reward cell: the countdown restarts in both rounds, but countTimeGoldChest
    // rises from 0 to 1 just while completeChest is false.
    cell->rewardButton->object().SetActive(true);
    cell->ClearBlock();
    EXPECT_FALSE(cell->rewardButton->object().activeSelf());
    EXPECT_EQ(tutorial.countTimeGoldChest, chestDone ? 0 : 1);
    EXPECT_EQ(LoggedLinesWith("extra countdown restarted"), 1);
  }
  Engine::Log::Clear();
  cell->ClearBlock();  // no button showing: nothing to restart
  EXPECT_EQ(LoggedLinesWith("extra countdown restarted"), 0);
  EXPECT_EQ(tutorial.countTimeGoldChest, 0);
}

TEST_F(BlockTest, ClearingThrowsUpAPoolPieceThatReturnsAfterOneAndAHalfRealSeconds) {
  TestSupport::PlaceManager<PoolManager>(rt);
  Engine::Object& effects = rt.ActiveScene().CreateObject("Effects");
  PoolManager& pool = PoolManager::Checked();
  FallingPiecePool::Fill(pool, effects, 1);
  Engine::Object& piece = *pool.poolList[0];
  ASSERT_FALSE(piece.activeSelf());
  // Set after the last ASSERT, so no early return can skip the line that restores the scale and
  // leave later tests standing still.
  Engine::Time::SetTimeScale(0.0f);  // the piece comes back even while the game stands still
  cell->ClearBlock();  // an empty cell still shows the effect
  EXPECT_TRUE(piece.activeSelf());
  EXPECT_EQ(piece.localScale, (Engine::Vec3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(piece.WorldPosition(), cell->blockImage->object().WorldPosition());
  const Engine::Vec2 v = piece.GetComponent<Engine::Rigidbody2D>()->velocity;
  EXPECT_GT(v.y, 0.0f);
  // The bounds come to -1.98 inclusive and 2.02 exclusive, read before any frame has moved the
  // piece.
  EXPECT_GE(v.x, (1 - 100) / 50.0f);  // x force from p - 100 to p + 100 with p = 1, one physics step of it
  EXPECT_LT(v.x, (1 + 100) / 50.0f);
  rt.StepFrames(85);  // 1.42 s
  EXPECT_TRUE(piece.activeSelf());
  // 85 + 6 = 91 frames at 60 a second is about 1.52 s, just past the 1.5 s after which the piece
  // is put back.
  rt.StepFrames(6);
  EXPECT_FALSE(piece.activeSelf());
  Engine::Time::SetTimeScale(1.0f);
}

// The pool manager is placed but never filled, so clearing finds no piece to throw and must still
// reset the cell.
TEST_F(BlockTest, BombsAreClearedInTheBombModesEvenWhenNoPieceIsFree) {
  TestSupport::PlaceManager<PoolManager>(rt);
  for (GameMode mode : {GameMode::CLASSIC, GameMode::TIMED, GameMode::BLAST, GameMode::ADVANCE, GameMode::CHALLENGE}) {
    GameController::gameMode() = mode;
    cell->ConvertToBomb(4);
    cell->ClearBlock();  // the pool is empty
    const bool bombMode = mode == GameMode::BLAST || mode == GameMode::CHALLENGE;
    // Outside BLAST and CHALLENGE the bomb flag and its counter of 4 survive the clearing, while
    // isFilled and blockID are reset in all five modes. A cell that is not filled can therefore
    // still have isBomb set.
    EXPECT_EQ(cell->isBomb, !bombMode) << GameModeName(mode);
    EXPECT_EQ(cell->bombCounter, bombMode ? 0 : 4) << GameModeName(mode);
    EXPECT_FALSE(cell->isFilled);
    EXPECT_EQ(cell->blockID, -1);
  }
}

}  // namespace
}  // namespace Project::Game

namespace Project::Game {
namespace {

// Compares each link with the parts of this placed cell, so a link still pointing into the
// template would fail. The background image sits on the root and the content image on its first
// child, which lets the content change without touching the background.
TEST_F(BlockTest, TheCellTemplateWiresEveryPartOfTheCell) {
  Engine::Object& root = cell->object();
  EXPECT_EQ(root.name(), "Block");
  EXPECT_EQ(cell->blockImage.get(), root.Child(0)->GetComponent<Engine::Image>());
  EXPECT_EQ(cell->blockBackground.get(), root.GetComponent<Engine::Image>());
  EXPECT_EQ(cell->boxCollider2D.get(), root.GetComponent<Engine::BoxCollider2D>());
  EXPECT_EQ(cell->boxCollider2D->size, CellTemplate::kContentSize);
  EXPECT_EQ(cell->overBlock->fillAmount, 0.0f);
  EXPECT_NE(cell->overBlock->fillMethod, Engine::FillMethod::None);
  ASSERT_TRUE(cell->rewardButton);
  EXPECT_FALSE(cell->rewardButton->object().activeSelf());
  EXPECT_TRUE(cell->anchorHand);
  EXPECT_EQ(cell->filledBlock, &filledLook);
  EXPECT_EQ(cell->blockID, -1);
}

}  // namespace
}  // namespace Project::Game
