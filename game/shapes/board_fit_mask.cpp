#include "game/shapes/board_fit_mask.h"

#include <algorithm>
#include <limits>

#include "engine/core/handle.h"
#include "engine/core/runtime.h"
#include "game/board/block.h"
#include "game/shapes/shape_info.h"

namespace Project::Game {
namespace {
using Bits = BoardFitMask::Bits;

// The k lowest bits set.
Bits LowBits(std::int64_t k) {
  if (k <= 0) return 0;
  if (k >= 128) return ~Bits{0};
  return (Bits{1} << k) - 1;
}

// Bit i of the result is bit i + d of x (zero where that falls outside).
Bits Pick(Bits x, std::int64_t d) {
  if (d >= 128 || d <= -128) return 0;
  return d >= 0 ? x >> d : x << -d;
}

int LowestBit(Bits x) {
  const auto low = static_cast<std::uint64_t>(x);
  if (low) return __builtin_ctzll(low);
  return 64 + __builtin_ctzll(static_cast<std::uint64_t>(x >> 64));
}
}  // namespace

std::optional<BoardFitMask> BoardFitMask::FromGrid(const std::vector<Engine::Ref<Block>>& grid) {
  BoardFitMask mask;
  const auto n = static_cast<int>(grid.size());
  if (n == 0) return mask;
  if (n > kMaxCells) return std::nullopt;
  const Block* last = grid.back().get();
  if (!last || last->columnID < 0 || last->rowID < 0) return std::nullopt;
  const int columns = last->columnID + 1;
  if (static_cast<std::int64_t>(last->rowID + 1) * columns != n) return std::nullopt;
  // The board is laid out row by row (position r * columns + c), which the first and last cells and the
  // count confirm; reading only liveness and occupancy per cell keeps this pass short.
  const Block* first = grid.front().get();
  if (!first || first->rowID != 0 || first->columnID != 0) return std::nullopt;
  std::uint64_t words[2] = {0, 0};
  for (int w = 0; w < 2; ++w) {
    const int begin = w * 64, end = std::min(n, begin + 64);
    std::uint64_t bits = 0;
    for (int i = begin; i < end; ++i) {
      const Block* cell = grid[static_cast<std::size_t>(i)].get();
      if (!cell) return std::nullopt;
      bits |= std::uint64_t{cell->isFilled} << (i - begin);
    }
    words[w] = bits;
  }
  mask.rows_ = last->rowID + 1;
  mask.columns_ = columns;
  mask.occupied_ = (Bits{words[1]} << 64) | words[0];
  for (int r = 0; r < mask.rows_; ++r) mask.rowStarts_ |= Bits{1} << (r * columns);
  return mask;
}

Bits BoardFitMask::Cells() const { return LowBits(std::int64_t{rows_} * columns_); }

Bits BoardFitMask::FitAnchors(const ShapeInfo& shape) const {
  const Bits free = ~occupied_ & Cells();
  if (shape.ShapeBlocks.empty()) return free;  // no block can miss
  // 64-bit sums: offsets come from object names and saved data, so they may be anything.
  std::int64_t minDr = std::numeric_limits<std::int64_t>::max(), maxDr = std::numeric_limits<std::int64_t>::min();
  std::int64_t minDc = minDr, maxDc = maxDr;
  for (const ShapeBlock& b : shape.ShapeBlocks) {
    const std::int64_t dr = std::int64_t{b.rowID} + shape.startOffsetX;
    const std::int64_t dc = std::int64_t{b.columnID} - shape.startOffsetY;
    minDr = std::min(minDr, dr), maxDr = std::max(maxDr, dr);
    minDc = std::min(minDc, dc), maxDc = std::max(maxDc, dc);
  }
  // Anchors from which every block stays on the board; outside them a shift would wrap into the
  // neighbouring row.
  const std::int64_t firstRow = std::max<std::int64_t>(0, -minDr),
                     lastRow = std::min<std::int64_t>(rows_ - 1, rows_ - 1 - maxDr);
  const std::int64_t firstCol = std::max<std::int64_t>(0, -minDc),
                     lastCol = std::min<std::int64_t>(columns_ - 1, columns_ - 1 - maxDc);
  if (firstRow > lastRow || firstCol > lastCol) return 0;
  const Bits rowPattern = LowBits(lastCol + 1) & ~LowBits(firstCol);
  const Bits valid = (rowPattern * rowStarts_) & LowBits((lastRow + 1) * columns_) & ~LowBits(firstRow * columns_);
  Bits anchors = valid & free;
  for (const ShapeBlock& b : shape.ShapeBlocks) {
    const std::int64_t dr = std::int64_t{b.rowID} + shape.startOffsetX;
    const std::int64_t dc = std::int64_t{b.columnID} - shape.startOffsetY;
    anchors &= Pick(free, dr * columns_ + dc);
    if (!anchors) break;
  }
  return anchors;
}

int BoardFitMask::FirstFit(const ShapeInfo& shape) const {
  const Bits anchors = FitAnchors(shape);
  return anchors ? LowestBit(anchors) : -1;
}

}  // namespace Project::Game
