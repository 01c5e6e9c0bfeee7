#pragma once
// ShapeGeometry: where a shape's blocks land relative to the cell under its anchor. The fit rule puts
// block b, with the anchor over cell (R, C), on row R + b.row + startOffsetX and column
// C + b.column - startOffsetY (plus for the row, minus for the column); this keeps those landing offsets,
// their extent and the distinct rows and columns they touch (in block order, which is the order in
// which the board check looks at the lines, worked out on demand).
#include <cstdint>
#include <vector>

#include "game/rules/small_list.h"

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
  /// Room for the blocks of every shape the game ships without a heap allocation.
  static constexpr std::size_t kInlineBlocks = 9;
  using Landings = SmallList<Landing, kInlineBlocks>;        ///< landing offsets, block order
  using Offsets = SmallList<std::int64_t, kInlineBlocks>;    ///< distinct rows or columns, first-seen order

  /// No blocks (fits on every empty cell).
  ShapeGeometry() = default;
  /// The blocks in shape order with the anchor's stored offsets (startOffsetX is a row, startOffsetY a column).
  ShapeGeometry(const std::vector<BlockOffset>& blocks, std::int32_t startOffsetX, std::int32_t startOffsetY);
  /// No blocks yet, with the anchor's stored offsets; AddBlock adds them in shape order.
  ShapeGeometry(std::int32_t startOffsetX, std::int32_t startOffsetY) : startOffsetX_(startOffsetX), startOffsetY_(startOffsetY) {}
  /// The usual form: the first block is the anchor, its offsets are the start offsets.
  static ShapeGeometry FromBlocks(const std::vector<BlockOffset>& blocks);
  /// Adds the next block of the shape.
  void AddBlock(BlockOffset block);

  /// Number of blocks.
  int BlockCount() const { return static_cast<int>(landings_.size()); }
  /// The landing offsets, in block order.
  const Landings& LandingList() const { return landings_; }
  /// Distinct landing rows, in first-seen block order.
  Offsets RowDeltas() const;
  /// Distinct landing columns, in first-seen block order.
  Offsets ColumnDeltas() const;
  /// Smallest landing row offset (0 without blocks).
  std::int64_t MinRow() const { return minRow_; }
  /// Largest landing row offset (0 without blocks).
  std::int64_t MaxRow() const { return maxRow_; }
  /// Smallest landing column offset (0 without blocks).
  std::int64_t MinColumn() const { return minColumn_; }
  /// Largest landing column offset (0 without blocks).
  std::int64_t MaxColumn() const { return maxColumn_; }

 private:
  Landings landings_;
  std::int64_t minRow_ = 0, maxRow_ = 0, minColumn_ = 0, maxColumn_ = 0;
  std::int32_t startOffsetX_ = 0, startOffsetY_ = 0;
};

}  // namespace Project::Game::Rules
