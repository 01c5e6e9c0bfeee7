#pragma once
// LiteralBoardFit: the board-side fit tests written the plain way, every landing cell found by searching
// the board for its row and column. It is the yardstick for the mask-based tests of GamePlay: the tests
// check that they agree, and the benchmark runs both.
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "game/board/block.h"
#include "game/shapes/shape_info.h"

namespace TestSupport {
using Project::Game::Block;
using Project::Game::ShapeBlock;
using Project::Game::ShapeInfo;

/// Fit tests by plain search of the board (no marking of shapes).
class LiteralBoardFit {
 public:
  using Grid = std::vector<Engine::Ref<Block>>;

  /// The first cell with that row and column, by search.
  static const Block* FindCell(const Grid& grid, std::int64_t row, std::int64_t column) {
    for (const auto& ref : grid)
      if (const Block* cell = ref.get(); cell && cell->rowID == row && cell->columnID == column) return cell;
    return nullptr;
  }
  /// The anchor test: every block lands on an existing, empty cell.
  static bool CheckShapeCanPlace(const Grid& grid, const Block& cell, const ShapeInfo& shape) {
    for (const ShapeBlock& b : shape.ShapeBlocks) {
      const Block* landing = FindCell(grid, std::int64_t{cell.rowID} + b.rowID + shape.startOffsetX,
                                      std::int64_t{cell.columnID} + b.columnID - shape.startOffsetY);
      if (!landing || landing->isFilled) return false;
    }
    return true;
  }
  /// Fits with its anchor on some empty cell.
  static bool FitsAnywhere(const Grid& grid, const ShapeInfo& shape) {
    for (const auto& ref : grid)
      if (const Block* cell = ref.get(); cell && !cell->isFilled && CheckShapeCanPlace(grid, *cell, shape)) return true;
    return false;
  }
  /// The shapes of the list that fit somewhere, each once, in list order: as the game describes it,
  /// every shape is tried on every empty cell.
  static std::vector<ShapeInfo*> CheckShapeCanNotPlace(const Grid& grid, const std::vector<ShapeInfo*>& shapes) {
    std::vector<ShapeInfo*> out;
    for (ShapeInfo* s : shapes) {
      if (!s) continue;
      for (const auto& ref : grid)
        if (const Block* cell = ref.get();
            cell && !cell->isFilled && CheckShapeCanPlace(grid, *cell, *s) && !Holds(out, s))
          out.push_back(s);
    }
    return out;
  }
  /// The same answer, stopping each shape at its first fitting cell.
  static std::vector<ShapeInfo*> CheckShapeCanNotPlaceEarlyExit(const Grid& grid,
                                                                const std::vector<ShapeInfo*>& shapes) {
    std::vector<ShapeInfo*> out;
    for (ShapeInfo* s : shapes)
      if (s && !Holds(out, s) && FitsAnywhere(grid, *s)) out.push_back(s);
    return out;
  }
  /// True when the list holds the shape.
  static bool Holds(const std::vector<ShapeInfo*>& list, const ShapeInfo* s) {
    for (const ShapeInfo* o : list)
      if (o == s) return true;
    return false;
  }
  /// The shape that fits at the earliest empty cell (ties: the earlier shape), or null.
  static ShapeInfo* FirstFittingShape(const Grid& grid, const std::vector<ShapeInfo*>& shapes) {
    for (const auto& ref : grid) {
      const Block* cell = ref.get();
      if (!cell || cell->isFilled) continue;
      for (ShapeInfo* s : shapes)
        if (s && CheckShapeCanPlace(grid, *cell, *s)) return s;
    }
    return nullptr;
  }
};

}  // namespace TestSupport
