// The landing rule on its own: the cells under the drawn blocks, else the nearest fitting place at most
// one cell away each way (a tie keeps what the preview shows), else nothing.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "game/board/drop_target.h"

using Project::Game::DropTarget;
using Cell = DropTarget::Cell;

namespace {
// A 10 x 10 board with some cells taken; a base fits when every block lands on a free cell of it.
DropTarget::Fits FitsOn(std::set<std::pair<int, int>> taken, std::vector<Cell> offsets) {
  return [taken = std::move(taken), offsets = std::move(offsets)](Cell base) {
    for (Cell o : offsets) {
      const int r = base.row + o.row, c = base.column + o.column;
      if (r < 0 || r >= 10 || c < 0 || c >= 10 || taken.count({r, c})) return false;
    }
    return true;
  };
}
}  // namespace

TEST(DropTargetRule, TheCellsUnderTheBlocksThenTheNearestFitWithinOneCellElseNothing) {
  const std::vector<Cell> single{{0, 0}};
  const std::vector<Cell> pairAcross{{0, 0}, {0, 1}};
  const struct {
    const char* what;
    std::vector<Cell> offsets;
    DropTarget::Spot at;
    std::set<std::pair<int, int>> taken;
    std::optional<Cell> shown;
    std::optional<Cell> lands;
  } cases[] = {
      {"exact", single, {4, 4}, {}, {}, Cell{4, 4}},
      {"0.45 off rounds to the same cell", single, {4.45f, 3.55f}, {}, {}, Cell{4, 4}},
      {"past half a cell is the next cell", single, {4.55f, 4}, {}, {}, Cell{5, 4}},
      {"taken: the nearer neighbour", single, {4.2f, 4.4f}, {{4, 4}}, {}, Cell{4, 5}},
      {"taken: a diagonal when it is the only fit", single, {4, 4},
       {{3, 4}, {4, 3}, {4, 4}, {4, 5}, {5, 4}, {3, 3}, {3, 5}, {5, 3}}, {}, Cell{5, 5}},
      {"taken all round: nothing", single, {4, 4},
       {{3, 3}, {3, 4}, {3, 5}, {4, 3}, {4, 4}, {4, 5}, {5, 3}, {5, 4}, {5, 5}}, {}, std::nullopt},
      {"a tie keeps the shown place", single, {4, 4}, {{4, 4}}, Cell{4, 5}, Cell{4, 5}},
      {"a tie keeps the other shown place", single, {4, 4}, {{4, 4}}, Cell{5, 4}, Cell{5, 4}},
      {"a shown place that is not nearest gives way", single, {4.3f, 4}, {{4, 4}}, Cell{3, 4}, Cell{5, 4}},
      {"hanging off the right edge: one column in", pairAcross, {2, 9}, {}, {}, Cell{2, 8}},
      {"two columns off: nothing", pairAcross, {2, 10}, {}, {}, std::nullopt},
      {"no block over the board: nothing, though one row down would fit", single, {-1, 3}, {}, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto lands = DropTarget::Choose(c.at, c.offsets, 10, 10, FitsOn(c.taken, c.offsets), c.shown);
    EXPECT_EQ(lands.has_value(), c.lands.has_value()) << c.what;
    if (lands && c.lands) {
      EXPECT_EQ(lands->row, c.lands->row) << c.what;
      EXPECT_EQ(lands->column, c.lands->column) << c.what;
    }
  }
}
