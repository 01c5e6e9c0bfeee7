#pragma once
// BoardGrid: the board's occupancy as one 128-bit mask, bit r * columns + c for cell (r, c). The fit rule
// becomes word arithmetic: shifting the free cells by each block's landing offset and ANDing gives, in
// one pass over the shape's blocks, every anchor cell at which the shape fits; placing is an OR, a full
// line a compare and clearing it an AND. A board has at most 128 cells (the game's is 10 x 10).
#include <cstdint>
#include <optional>
#include <vector>

#include "game/rules/shape_geometry.h"

namespace Project::Game::Rules {

/// One bit per cell (r * columns + c), or per row or column in a Lines.
using Bits = unsigned __int128;

/// The rows and columns a move completed.
struct Lines {
  Bits rows = 0;     ///< bit r: row r is full
  Bits columns = 0;  ///< bit c: column c is full
  int count = 0;     ///< rows plus columns
};

/// A board's occupancy with the fit, place, line and clear rules.
class BoardGrid {
 public:
  /// Most cells a board can have.
  static constexpr int kMaxCells = 128;

  /// A shape compiled for one board size: where its anchor may go and which cells it then covers.
  struct Plan {
    Bits valid = 0;                       ///< anchor cells from which every block lands on the board
    Bits footprint = 0;                   ///< the covered cells, shifted so the lowest landing is bit 0
    std::int64_t lowest = 0;              ///< linear offset (row * columns + column) of that landing
    int cells = 0;                        ///< cells covered (blocks on one cell count once)
    ShapeGeometry::Offsets shifts;        ///< linear landing offsets, in block order
    ShapeGeometry::Offsets rows;          ///< distinct landing row offsets, first-seen order
    ShapeGeometry::Offsets columns;       ///< distinct landing column offsets, first-seen order
  };

  /// An empty 10 x 10 board.
  BoardGrid();
  /// An empty board of that size; nullopt when it has no cells or more than 128.
  static std::optional<BoardGrid> Sized(int rows, int columns);

  /// Rows of the board.
  int rows() const { return rows_; }
  /// Columns of the board.
  int columns() const { return columns_; }
  /// Number of cells.
  int CellCount() const { return rows_ * columns_; }
  /// Every cell of the board.
  Bits Cells() const { return cells_; }
  /// The filled cells.
  Bits Occupied() const { return occupied_; }
  /// The empty cells.
  Bits Free() const { return ~occupied_ & cells_; }
  /// Replaces the filled cells (bits outside the board are dropped).
  void SetOccupied(Bits occupied) { occupied_ = occupied & cells_; }
  /// Cell index of (row, column); the caller keeps both on the board.
  int Index(int row, int column) const { return row * columns_ + column; }
  /// Row of a cell index on the board (index * ceil(2^16 / columns) >> 16 is exact below 128 cells).
  int RowOf(int index) const { return (index * rowMultiplier_) >> 16; }
  /// Column of a cell index on the board.
  int ColumnOf(int index) const { return index - RowOf(index) * columns_; }
  /// True when the cell index is on the board and filled.
  bool IsFilled(int index) const;
  /// Fills or empties a cell (an index off the board changes nothing).
  void SetFilled(int index, bool filled);

  /// The shape compiled for this board's size.
  Plan Compile(const ShapeGeometry& shape) const;
  /// Every empty cell on which the shape fits with its anchor.
  Bits FitAnchors(const Plan& shape) const;
  /// The same for an uncompiled shape.
  Bits FitAnchors(const ShapeGeometry& shape) const;
  /// The first such cell in board order, or -1.
  int FirstFit(const ShapeGeometry& shape) const;
  /// True when the shape fits with its anchor on that cell.
  bool Fits(const Plan& shape, int anchor) const;
  /// True when every block lands on an empty cell with the anchor on that cell (the anchor cell itself
  /// counts only if a block lands on it).
  bool Lands(const Plan& shape, int anchor) const;
  /// The cells the shape covers with its anchor on that cell (the anchor must be a fitting one).
  Bits Footprint(const Plan& shape, int anchor) const;
  /// Places the shape there when it fits and returns the cells it covers; 0 (and no change) otherwise.
  Bits Place(const Plan& shape, int anchor);
  /// The full rows and columns among the lines through the shape's cells with its anchor on that cell.
  Lines FullLinesThrough(const Plan& shape, int anchor) const;
  /// The full ones among these rows and columns (off-board numbers are skipped).
  Lines FullLines(const std::vector<std::int64_t>& rows, const std::vector<std::int64_t>& columns) const;
  /// True when every cell of the row is filled.
  bool IsRowFull(int row) const;
  /// True when every cell of the column is filled.
  bool IsColumnFull(int column) const;
  /// Empties every cell of the lines.
  void Clear(const Lines& lines);
  /// The cells of a row (0 off the board).
  Bits RowCells(int row) const;
  /// The cells of a column (0 off the board).
  Bits ColumnCells(int column) const;

  /// Index of the lowest set bit; -1 for none.
  static int LowestBit(Bits bits);
  /// Number of set bits.
  static int BitCount(Bits bits);

 private:
  BoardGrid(int rows, int columns);

  int rows_ = 0;
  int columns_ = 0;
  Bits cells_ = 0;
  Bits occupied_ = 0;
  Bits rowStarts_ = 0;  // one bit at column 0 of every row: a column's cells
  Bits rowBits_ = 0;    // the cells of row 0
  int rowMultiplier_ = 0;
};

}  // namespace Project::Game::Rules
