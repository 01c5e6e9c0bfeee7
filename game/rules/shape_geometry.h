#pragma once
// ShapeGeometry: where a shape's blocks land relative to the cell under its anchor. The fit rule puts
// block b, with the anchor over cell (R, C), on row R + b.row + startOffsetX and column
// C + b.column - startOffsetY (plus for the row, minus for the column); this keeps those landing offsets,
// their extent and the distinct rows and columns they touch (in block order, which is the order in
// which the board check looks at the lines).
#include <cstdint>
#include <vector>

namespace Project::Game::Rules {

/// A block's row and column offset inside its shape (row 0 = top).
struct BlockOffset {
  std::int32_t row = 0;     ///< row offset, down
  std::int32_t column = 0;  ///< column offset, right
  friend bool operator==(BlockOffset, BlockOffset) = default;
};

/// The landing offsets of a shape's blocks under the fit rule.
class ShapeGeometry {
 public:
  /// A block's landing offset from the anchor cell.
  struct Landing {
    std::int64_t row = 0;     ///< rows below the anchor cell
    std::int64_t column = 0;  ///< columns right of the anchor cell
  };

  /// No blocks (fits on every empty cell).
  ShapeGeometry() = default;
  /// The blocks in shape order with the anchor's stored offsets (startOffsetX is a row, startOffsetY a column).
  ShapeGeometry(const std::vector<BlockOffset>& blocks, std::int32_t startOffsetX, std::int32_t startOffsetY);
  /// The usual form: the first block is the anchor, its offsets are the start offsets.
  static ShapeGeometry FromBlocks(const std::vector<BlockOffset>& blocks);

  /// Number of blocks.
  int BlockCount() const { return static_cast<int>(landings_.size()); }
  /// The landing offsets, in block order.
  const std::vector<Landing>& Landings() const { return landings_; }
  /// Distinct landing rows, in first-seen block order.
  const std::vector<std::int64_t>& RowDeltas() const { return rowDeltas_; }
  /// Distinct landing columns, in first-seen block order.
  const std::vector<std::int64_t>& ColumnDeltas() const { return columnDeltas_; }
  /// Smallest landing row offset (0 without blocks).
  std::int64_t MinRow() const { return minRow_; }
  /// Largest landing row offset (0 without blocks).
  std::int64_t MaxRow() const { return maxRow_; }
  /// Smallest landing column offset (0 without blocks).
  std::int64_t MinColumn() const { return minColumn_; }
  /// Largest landing column offset (0 without blocks).
  std::int64_t MaxColumn() const { return maxColumn_; }

 private:
  std::vector<Landing> landings_;
  std::vector<std::int64_t> rowDeltas_;
  std::vector<std::int64_t> columnDeltas_;
  std::int64_t minRow_ = 0, maxRow_ = 0, minColumn_ = 0, maxColumn_ = 0;
};

}  // namespace Project::Game::Rules
