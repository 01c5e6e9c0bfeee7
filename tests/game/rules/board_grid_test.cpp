#include "game/rules/board_grid.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/rules/shape_set.h"

using namespace Project::Game::Rules;

namespace {
// The fit rule written cell by cell, as the game describes it: every block lands on an existing, empty
// cell at (R + row + startOffsetX, C + column - startOffsetY); only empty cells are offered as anchors.
bool LiteralFits(const BoardGrid& board, const std::vector<BlockOffset>& blocks, int sx, int sy, int anchor) {
  const int R = anchor / board.columns(), C = anchor % board.columns();
  if (board.IsFilled(anchor)) return false;
  for (const BlockOffset& b : blocks) {
    const long r = long{R} + b.row + sx, c = long{C} + b.column - sy;
    if (r < 0 || c < 0 || r >= board.rows() || c >= board.columns()) return false;
    if (board.IsFilled(static_cast<int>(r * board.columns() + c))) return false;
  }
  return true;
}

Bits Cell(int index) { return Bits{1} << index; }

const ShapeSet& Shipped() {
  static const auto set = ShapeSet::Load(std::string(BP_SOURCE_DATA_DIR) + "/shapes.json");
  return *set;
}
}  // namespace

TEST(RulesBoardGrid, MaskFitAgreesWithTheCellByCellRuleOnRandomBoards) {
  std::mt19937_64 rng(7);
  struct Size { int rows, columns; } sizes[] = {{10, 10}, {8, 9}, {1, 12}, {11, 11}, {12, 10}};
  // The shipped shapes, plus anchors that are not the first block (as a live shape's offsets may be).
  std::vector<ShapeGeometry> shapes;
  std::vector<std::pair<std::vector<BlockOffset>, std::pair<int, int>>> raw;
  for (const ShapeRecord& s : Shipped().Shapes()) raw.push_back({s.blocks, {s.startOffsetX, s.startOffsetY}});
  raw.push_back({{{0, 0}, {1, 0}, {1, 1}}, {1, 2}});
  raw.push_back({{{0, 1}, {1, 0}}, {-1, 3}});
  for (const Size size : sizes) {
    BoardGrid board = *BoardGrid::Sized(size.rows, size.columns);
    for (int trial = 0; trial < 40; ++trial) {
      const int density = trial % 5;  // from an empty board to a crowded one
      Bits occupied = 0;
      for (int i = 0; i < board.CellCount(); ++i)
        if (static_cast<int>(rng() % 6) < density) occupied |= Cell(i);
      board.SetOccupied(occupied);
      for (const auto& [blocks, offsets] : raw) {
        const ShapeGeometry g(blocks, offsets.first, offsets.second);
        const BoardGrid::Plan plan = board.Compile(g);
        const Bits anchors = board.FitAnchors(plan);
        for (int a = 0; a < board.CellCount(); ++a) {
          const bool literal = LiteralFits(board, blocks, offsets.first, offsets.second, a);
          ASSERT_EQ(((anchors >> a) & 1) != 0, literal) << size.rows << "x" << size.columns << " anchor " << a;
          ASSERT_EQ(board.Fits(plan, a), literal) << size.rows << "x" << size.columns << " anchor " << a;
        }
      }
    }
  }
}

TEST(RulesBoardGrid, EdgeCasesOfTheFitRule) {
  BoardGrid board;
  // A vertical three whose anchor is its top block fits over row 7 of a free column, not over row 8.
  const ShapeGeometry bar = ShapeGeometry::FromBlocks({{0, 0}, {1, 0}, {2, 0}});
  const BoardGrid::Plan plan = board.Compile(bar);
  EXPECT_TRUE(board.Fits(plan, board.Index(7, 3)));
  EXPECT_FALSE(board.Fits(plan, board.Index(8, 3)));
  board.SetFilled(board.Index(9, 3), true);
  EXPECT_FALSE(board.Fits(plan, board.Index(7, 3)));
  // Start offsets (1, 2): the anchor block lands two rows below the anchor cell, in its column.
  const ShapeGeometry shifted({{1, 2}}, 1, 2);
  BoardGrid empty;
  const Bits covered = empty.Place(empty.Compile(shifted), empty.Index(3, 4));
  EXPECT_EQ(covered, Cell(empty.Index(5, 4)));
  // The anchor cell itself is tested only when a block lands on it.
  BoardGrid taken;
  taken.SetFilled(0, true);
  const BoardGrid::Plan below = taken.Compile(ShapeGeometry({{1, 0}}, 0, 0));
  EXPECT_TRUE(taken.Lands(below, 0));
  EXPECT_FALSE(taken.Fits(below, 0));
  EXPECT_FALSE(taken.Lands(below, 90));  // row 10 does not exist
  // An empty board: every shape fits first at cell 0 when its blocks land on the board from there.
  EXPECT_EQ(BoardGrid().FirstFit(bar), 0);
  // A shape with no blocks fits every empty cell and covers nothing.
  BoardGrid one;
  one.SetOccupied(~Bits{0});
  one.SetFilled(42, false);
  EXPECT_EQ(one.FitAnchors(ShapeGeometry()), Cell(42));
}

TEST(RulesBoardGrid, PlacingRefusesAnOccupiedOrOffBoardSpot) {
  BoardGrid board;
  const BoardGrid::Plan square = board.Compile(ShapeGeometry::FromBlocks({{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  EXPECT_EQ(board.Place(square, board.Index(0, 9)), Bits{0});  // column 10 does not exist
  EXPECT_EQ(board.Occupied(), Bits{0});
  const Bits covered = board.Place(square, board.Index(0, 0));
  EXPECT_EQ(covered, Cell(0) | Cell(1) | Cell(10) | Cell(11));
  EXPECT_EQ(board.Place(square, board.Index(1, 1)), Bits{0});  // overlaps
  EXPECT_EQ(board.Occupied(), covered);
}

TEST(RulesBoardGrid, FullLinesThroughTheShapeAreFoundAndCleared) {
  struct Case {
    const char* name;
    std::vector<int> prefilled;  // cell indices
    int anchor;                  // of a single block
    int rows, columns;           // full lines expected
    int left;                    // filled cells after the clear
  };
  std::vector<int> rowGap, crossGap, rowAndFarRow;
  for (int c = 0; c < 10; ++c)
    if (c != 4) rowGap.push_back(40 + c), crossGap.push_back(40 + c);
  for (int r = 0; r < 10; ++r)
    if (r != 4) crossGap.push_back(r * 10 + 4);
  rowAndFarRow = rowGap;
  for (int c = 0; c < 10; ++c) rowAndFarRow.push_back(90 + c);  // already full, but not through the move
  const std::vector<Case> cases = {
      {"nothing completed", {0, 1, 2}, 3, 0, 0, 4},
      {"one row", rowGap, 44, 1, 0, 0},
      {"a row and a column crossing at the placed cell", crossGap, 44, 1, 1, 0},
      {"a full row elsewhere is left alone", rowAndFarRow, 44, 1, 0, 10},
  };
  for (const Case& c : cases) {
    BoardGrid board;
    for (int i : c.prefilled) board.SetFilled(i, true);
    const BoardGrid::Plan single = board.Compile(ShapeGeometry::FromBlocks({{0, 0}}));
    ASSERT_NE(board.Place(single, c.anchor), Bits{0}) << c.name;
    const Lines lines = board.FullLinesThrough(single, c.anchor);
    EXPECT_EQ(BoardGrid::BitCount(lines.rows), c.rows) << c.name;
    EXPECT_EQ(BoardGrid::BitCount(lines.columns), c.columns) << c.name;
    EXPECT_EQ(lines.count, c.rows + c.columns) << c.name;
    board.Clear(lines);
    EXPECT_EQ(BoardGrid::BitCount(board.Occupied()), c.left) << c.name;
  }
}

TEST(RulesBoardGrid, TwoRowsAndThreeColumnsOfOneShape) {
  // Rows 0, 1 and columns 0, 1, 2 each one short; the L of four blocks completes all five lines.
  BoardGrid board;
  const ShapeGeometry ell = ShapeGeometry::FromBlocks({{0, 0}, {0, 1}, {0, 2}, {1, 0}});
  for (int c = 0; c < 10; ++c) board.SetFilled(c, c > 2), board.SetFilled(10 + c, c > 0);
  for (int r = 2; r < 10; ++r)
    for (int c = 0; c < 3; ++c) board.SetFilled(r * 10 + c, true);
  const BoardGrid::Plan plan = board.Compile(ell);
  ASSERT_TRUE(board.Fits(plan, 0));
  board.Place(plan, 0);
  const Lines lines = board.FullLinesThrough(plan, 0);
  EXPECT_EQ(lines.rows, Bits{0b11});
  EXPECT_EQ(lines.columns, Bits{0b111});
  EXPECT_EQ(lines.count, 5);
  // The lines are also found from candidate lists, each only once.
  EXPECT_EQ(board.FullLines({0, 1, 0, 5}, {2, 1, 0, 2, 11}).count, 5);
}

TEST(RulesBoardGrid, BoardSizesAreLimitedToOneMask) {
  EXPECT_TRUE(BoardGrid::Sized(8, 16).has_value());
  EXPECT_FALSE(BoardGrid::Sized(13, 10).has_value());
  EXPECT_FALSE(BoardGrid::Sized(0, 10).has_value());
  EXPECT_FALSE(BoardGrid::Sized(10, -1).has_value());
  BoardGrid board;
  board.SetOccupied(~Bits{0});
  EXPECT_EQ(BoardGrid::BitCount(board.Occupied()), 100);  // bits past the board are dropped
  board.SetFilled(100, false);                             // off the board: no change
  EXPECT_EQ(BoardGrid::BitCount(board.Occupied()), 100);
  for (int columns = 1; columns <= 128; ++columns) {
    const BoardGrid wide = *BoardGrid::Sized(128 / columns, columns);
    for (int i = 0; i < wide.CellCount(); ++i) {
      ASSERT_EQ(wide.RowOf(i), i / columns) << columns;
      ASSERT_EQ(wide.ColumnOf(i), i % columns) << columns;
    }
  }
  EXPECT_EQ(BoardGrid::LowestBit(0), -1);
  EXPECT_EQ(BoardGrid::LowestBit(Bits{1} << 99), 99);
}
