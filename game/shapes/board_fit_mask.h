#pragma once
// BoardFitMask: the board's occupancy as one 128-bit mask (bit r * columns + c for cell (r, c)). The fit
// rule then becomes word arithmetic: shifting the free cells by each block's landing offset and ANDing
// gives, in one pass over the shape's blocks, every anchor cell at which the shape fits. It only takes a
// board laid out the regular way (cell (r, c) at position r * columns + c, at most 128 cells); callers
// keep the cell-by-cell search for anything else.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/ref.h"

namespace Project::Game {

class Block;
class ShapeInfo;

/// A board's occupancy and the fit test of shapes on it.
class BoardFitMask {
 public:
  using Bits = unsigned __int128;  ///< one bit per cell, r * columns + c
  /// Most cells a mask can hold.
  static constexpr int kMaxCells = 128;

  /// The occupancy of a board listed row by row, as the board generator builds it; nullopt when the
  /// first and last cells, the cell count or a destroyed cell show another layout. The cells between
  /// are taken to be in order, which keeps the test off the hot path's per-cell name reads.
  static std::optional<BoardFitMask> FromGrid(const std::vector<Engine::Ref<Block>>& grid);

  /// Rows of the board.
  int rows() const { return rows_; }
  /// Columns of the board.
  int columns() const { return columns_; }
  /// True when cell index (r * columns + c) is filled.
  bool IsFilled(int index) const { return ((occupied_ >> index) & 1) != 0; }
  /// Every empty cell on which the shape fits with its anchor, under the fit rule
  /// (row + rowID + startOffsetX, column + columnID - startOffsetY).
  Bits FitAnchors(const ShapeInfo& shape) const;
  /// The first such cell in board order, or -1.
  int FirstFit(const ShapeInfo& shape) const;

 private:
  Bits Cells() const;

  int rows_ = 0;
  int columns_ = 0;
  Bits occupied_ = 0;
  Bits rowStarts_ = 0;  // one bit at column 0 of every row
};

}  // namespace Project::Game
