#pragma once
// BoardCells: the board's cells as the rules' board. The cells stay what the scene shows and what every
// other part reads (isFilled, blockID); the rules answer on a BoardGrid read from them, which needs the
// regular layout the board generator builds (cell (r, c) at position r * columns + c, at most 128
// cells). A board in any other form has no grid, and the callers keep the cell-by-cell search for it.
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "game/rules/board_grid.h"
#include "game/rules/shape_geometry.h"

namespace Project::Game {

class Block;
class ShapeInfo;
class ShapeTemplate;

/// Reads the board and the shapes for the rules.
class BoardCells {
 public:
  /// The occupancy of a board listed row by row; nullopt when the first and last cells, the cell count
  /// or a destroyed cell show another layout (the cells between are taken to be in order, which keeps
  /// the per-cell name reads off the hot path).
  static std::optional<Rules::BoardGrid> Read(const std::vector<Engine::Ref<Block>>& grid);
  /// The cell index of a cell of such a board (its row and column).
  static int IndexOf(const Rules::BoardGrid& board, const Block& cell);
  /// A live shape's blocks with its start offsets.
  static Rules::ShapeGeometry GeometryOf(const ShapeInfo& shape);
  /// A catalogue template's blocks with its stored start offsets.
  static Rules::ShapeGeometry GeometryOf(const ShapeTemplate& shape);
};

}  // namespace Project::Game
