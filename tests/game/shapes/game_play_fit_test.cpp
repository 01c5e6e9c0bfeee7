/*
 * Checks where shapes fit on the board, first on small hand-made boards with known answers and
 * then on random ones against a plain reference search. A shape's canPlace flag is shared state: a
 * successful search sets it and a failed one leaves it alone, so tests clear it before a search
 * whose marking they check. Despite its name, CheckShapeCanNotPlace returns the shapes that do
 * fit. The last test covers what is recorded when no move is left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/platform/prefs.h"
#include "game/shapes/shape_catalogue.h"
#include "game/screens/game_play_ui.h"
#include "tests/game/shapes/shape_world.h"
#include "tests/support/literal_board_fit.h"
#include "tests/support/placed_manager.h"

using TestSupport::LiteralBoardFit;
using Project::Game::ShapeInfo;
using ShapeTests::ShapeWorld;

namespace {
using Cells = std::vector<std::pair<int, int>>;
// Each pair is a row and a column offset within the shape, so the domino lies flat and the column
// of three stands upright.
const Cells kSingle{{0, 0}};
const Cells kDomino{{0, 0}, {0, 1}};
const Cells kColumn3{{0, 0}, {1, 0}, {2, 0}};
}  // namespace

TEST(GamePlayFit, OnAnEmptyBoardEveryShapeFitsFromTheTopLeftCell) {
  ShapeWorld w;
  for (const Cells& blocks : {kSingle, kDomino, kColumn3, Cells{{0, 0}, {0, 1}, {1, 0}, {1, 1}}}) {
    ShapeInfo& s = w.MakeShape(blocks);
    s.canPlace = false;
    EXPECT_TRUE(w.play->CheckShapeCanPlace(&w.Cell(0, 0), &s));
    EXPECT_TRUE(w.play->CanFitBlocksPlaced(&s));
    EXPECT_TRUE(s.canPlace);  // marked usable
  }
}

TEST(GamePlayFit, TheFitRuleAddsRowsAndSubtractsColumns) {
  ShapeWorld w;
  // A column of three with its anchor on top fits over row 7 of ten rows, not over row 8.
  ShapeInfo& column = w.MakeShape(kColumn3);
  // From row 7 the column covers rows 7, 8 and 9, the last of the board. From row 8 it would need
  // row 10.
  EXPECT_TRUE(w.play->CheckShapeCanPlace(&w.Cell(7, 4), &column));
  EXPECT_FALSE(w.play->CheckShapeCanPlace(&w.Cell(8, 4), &column));
  // Only the lowest of the three cells is taken, which shows that the whole shape is tested and
  // not just the anchor cell.
  w.SetFilled(9, 4);
  EXPECT_FALSE(w.play->CheckShapeCanPlace(&w.Cell(7, 4), &column));
  // An anchor at column offset 2 puts that block in the anchor cell's column.
  ShapeInfo& hook = w.MakeShape({{0, 2}, {1, 0}, {1, 1}, {1, 2}});
  // The cells worked out below hold only for this offset, so the test stops here if the shape was
  // built with another.
  ASSERT_EQ(hook.startOffsetY, 2);
  // With the anchor at (0, 2) the hook covers (0, 2), (1, 0), (1, 1) and (1, 2).
  EXPECT_TRUE(w.play->CheckShapeCanPlace(&w.Cell(0, 2), &hook));
  EXPECT_FALSE(w.play->CheckShapeCanPlace(&w.Cell(0, 1), &hook));  // column -1 does not exist
  w.SetFilled(1, 0);
  EXPECT_FALSE(w.play->CheckShapeCanPlace(&w.Cell(0, 2), &hook));
  EXPECT_TRUE(w.play->CheckShapeCanPlace(nullptr, nullptr));  // no shape: nothing can miss
}

TEST(GamePlayFit, OneEmptyCellTakesOnlyTheSingleBlock) {
  struct Case {
    Cells blocks;
    bool fits;
  };
  const std::vector<Case> cases = {{kSingle, true}, {kDomino, false}, {kColumn3, false}};
  ShapeWorld w;
  w.FillAllBut({{5, 5}});
  for (const Case& c : cases) {
    ShapeInfo& s = w.MakeShape(c.blocks);
    s.canPlace = false;
    EXPECT_EQ(w.play->CanFitBlocksPlaced(&s), c.fits);
    EXPECT_EQ(s.canPlace, c.fits);  // a shape that fits nowhere keeps its status
    // The list has one entry for the single block and none for the domino or the column.
    EXPECT_EQ(w.play->CheckShapeCanNotPlace({&s}).size(), c.fits ? 1u : 0u);
  }
}

TEST(GamePlayFit, FittingShapesComeBackOnceInListOrder) {
  ShapeWorld w;
  w.FillAllBut({{2, 3}, {2, 4}});
  ShapeInfo& single = w.MakeShape(kSingle, 0);
  ShapeInfo& domino = w.MakeShape(kDomino, 1);
  ShapeInfo& column = w.MakeShape(kColumn3, 6);
  // Domino and single are each passed twice and returned once, at the place of their first
  // appearance. The column is left out because the two free cells lie side by side in one row.
  const auto fitting = w.play->CheckShapeCanNotPlace({&domino, &column, &single, &domino, &single});
  EXPECT_EQ(fitting, (std::vector<ShapeInfo*>{&domino, &single}));
}

// The search goes cell by cell and tries the shapes in list order at each one, stopping at the
// first hit. The domino is listed first but has to wait for (4, 0), so the single block takes (1,
// 1) and nothing else is marked.
TEST(GamePlayFit, AnyShapeMarksTheOneThatFitsAtTheEarliestCell) {
  ShapeWorld w;
  w.FillAllBut({{1, 1}, {4, 0}, {5, 0}});
  ShapeInfo& domino = w.MakeShape({{0, 0}, {1, 0}}, 2);  // fits only at (4, 0)
  ShapeInfo& single = w.MakeShape(kSingle, 0);           // fits first at (1, 1)
  ShapeInfo& other = w.MakeShape(kSingle, 0);
  for (ShapeInfo* s : {&domino, &single, &other}) s->canPlace = false;
  EXPECT_TRUE(w.play->CanExistingBlocksPlaced({&domino, &single, &other}));
  EXPECT_FALSE(domino.canPlace);
  EXPECT_TRUE(single.canPlace);  // the earliest cell wins, then the earlier shape
  EXPECT_FALSE(other.canPlace);
  w.FillAllBut({});
  EXPECT_FALSE(w.play->CanExistingBlocksPlaced({&domino, &single}));
}

// The mask-based tests give the answers of the plain search on many boards, shapes and anchors,
// including anchor offsets that the shipped shapes never use.
TEST(GamePlayFit, MaskTestsAgreeWithThePlainSearch) {
  // A fixed seed gives the same boards and shapes on each run, so a mismatch can be reproduced.
  std::mt19937 rng(20261223);
  // The two boards that are not square would expose a mix-up of rows and columns that 10 by 10
  // hides.
  for (auto [rows, columns] : {std::pair{10, 10}, std::pair{8, 9}, std::pair{3, 12}}) {
    ShapeWorld w(rows, columns);
    std::vector<ShapeInfo*> shapes;
    for (const auto& t : Project::Game::ShapeCatalogue::Main().Templates())
      shapes.push_back(t.Instantiate(nullptr).GetComponent<ShapeInfo>());
    for (int i = 0; i < 12; ++i) {  // odd shapes with odd anchors
      // The loop draws a new limit on each pass, which gives one to four blocks, and the same cell
      // may come up twice.
      Cells blocks;
      for (int b = 0; b < 1 + static_cast<int>(rng() % 4); ++b)
        blocks.push_back({static_cast<int>(rng() % 4), static_cast<int>(rng() % 4)});
      ShapeInfo& s = w.MakeShape(blocks, 500 + i);
      // Replaces the anchor offset with one from -2 to 2, which may point at no block of the
      // shape.
      s.startOffsetX = static_cast<int>(rng() % 5) - 2;
      s.startOffsetY = static_cast<int>(rng() % 5) - 2;
      shapes.push_back(&s);
    }
    for (int board = 0; board < 60; ++board) {
      // The fill argument runs from 0.2 to 0.74 in ten steps and repeats, so both open and crowded
      // boards are tried. The board number is the seed, so each density comes back with different
      // cells.
      w.FillRandom(0.2 + 0.6 * (board % 10) / 10.0, static_cast<unsigned>(board));
      std::vector<ShapeInfo*> tray;
      for (int k = 0; k < 3; ++k) tray.push_back(shapes[rng() % shapes.size()]);
      const auto literal = LiteralBoardFit::CheckShapeCanNotPlace(w.play->blockGrid, shapes);
      EXPECT_EQ(w.play->CheckShapeCanNotPlace(shapes), literal);
      // The early-exit variant of the reference is held to the plain one too.
      EXPECT_EQ(LiteralBoardFit::CheckShapeCanNotPlaceEarlyExit(w.play->blockGrid, shapes), literal);
      ShapeInfo* expected = LiteralBoardFit::FirstFittingShape(w.play->blockGrid, tray);
      // Earlier searches in this pass may have set the flags, and a stale one would hide a shape
      // that was never marked.
      for (ShapeInfo* s : tray) s->canPlace = false;
      EXPECT_EQ(w.play->CanExistingBlocksPlaced(tray), expected != nullptr);
      if (expected) {
        EXPECT_TRUE(expected->canPlace);
      }
      for (ShapeInfo* s : shapes) {
        s->canPlace = false;
        EXPECT_EQ(w.play->CanFitBlocksPlaced(s), LiteralBoardFit::FitsAnywhere(w.play->blockGrid, *s));
      }
      const auto& cell = w.Cell(static_cast<int>(rng() % rows), static_cast<int>(rng() % columns));
      for (ShapeInfo* s : tray)
        EXPECT_EQ(w.play->CheckShapeCanPlace(&cell, s),
                  LiteralBoardFit::CheckShapeCanPlace(w.play->blockGrid, cell, *s));
    }
  }
}

TEST(GamePlayFit, ABoardInAnotherOrderIsSearchedCellByCell) {
  ShapeWorld w;
  w.FillRandom(0.5, 3);
  ShapeInfo& shape = w.MakeShape({{0, 0}, {1, 0}, {1, 1}});
  // Both answers are taken before the cells are reordered. The cells themselves stay the same, so
  // the results must not change.
  const bool fits = LiteralBoardFit::FitsAnywhere(w.play->blockGrid, shape);
  const auto fitting = LiteralBoardFit::CheckShapeCanNotPlace(w.play->blockGrid, {&shape});
  std::reverse(w.play->blockGrid.begin(), w.play->blockGrid.end());  // no longer r * columns + c
  EXPECT_EQ(w.play->CanFitBlocksPlaced(&shape), fits);
  EXPECT_EQ(w.play->CheckShapeCanNotPlace({&shape}), fitting);
  // After the reversal the last entry is the one that used to be first, so a different cell is
  // gone than a plain cut would take. The answer may change, and the reference is asked again.
  w.play->blockGrid.pop_back();  // and with a cell missing
  EXPECT_EQ(w.play->CheckShapeCanNotPlace({&shape}),
            LiteralBoardFit::CheckShapeCanNotPlace(w.play->blockGrid, {&shape}));
}

TEST(GamePlayFit, ATemplateIsTestedWithoutACopy) {
  ShapeWorld w;
  // The two free cells are side by side in the bottom row, so only a flat domino can use both.
  w.FillAllBut({{9, 8}, {9, 9}});
  const auto& cat = Project::Game::ShapeCatalogue::Main();
  EXPECT_TRUE(w.play->CanTemplateFit(*cat.Find(0)));
  EXPECT_TRUE(w.play->CanTemplateFit(*cat.Find(1)));   // the lying domino
  EXPECT_FALSE(w.play->CanTemplateFit(*cat.Find(2)));  // the standing one
}

TEST(GamePlayFit, OutOfMovesRecordsTheLoss) {
  ShapeWorld w;
  TestSupport::PlaceManager<Project::Game::GamePlayUI>(w.rt);
  // Starting from another value means that the final "Over" can only come from the call.
  Engine::Prefs::Current().SetString("Game_Over", "Continue");
  w.play->OnUnableToPlaceShape();
  EXPECT_EQ(Project::Game::GamePlayUI::Checked().currentGameOverReson, Project::Game::GameOverReason::OUT_OF_MOVES);
  EXPECT_EQ(Engine::Prefs::Current().GetString("Game_Over", ""), "Over");
}
