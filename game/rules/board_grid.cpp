/*
 * Answers fit, placement and line questions about a board by shifting and masking one 128-bit
 * occupancy word. Compile turns a shape into a Plan, which holds only for boards of the same
 * dimensions, and the Plan overloads then combine it with an anchor cell. After Place,
 * FullLinesThrough finds the completed lines and Clear empties them together. Finding them all
 * before clearing matters: emptying a full row first would leave a gap in a full column that
 * crosses it.
 */
#include "game/rules/board_grid.h"

#include <algorithm>

namespace Project::Game::Rules {
namespace {
// The k lowest bits set.
Bits LowBits(std::int64_t k) {
  if (k <= 0) return 0;
  // Shifting a 128-bit value by 128 or more is undefined in C++, so the full mask needs its own
  // case.
  if (k >= 128) return ~Bits{0};
  return (Bits{1} << k) - 1;
}

// Bit i of the result is bit i + d of x (zero where that falls outside).
Bits Pick(Bits x, std::int64_t d) {
  // The guard keeps the shift count below 128 in both directions. A negative d moves bits up: with
  // d = -10, bit 0 of x arrives at bit 10.
  if (d >= 128 || d <= -128) return 0;
  return d >= 0 ? x >> d : x << -d;
}

Bits Bit(std::int64_t i) { return (i >= 0 && i < 128) ? Bits{1} << i : Bits{0}; }
}  // namespace

BoardGrid::BoardGrid() : BoardGrid(10, 10) {}

BoardGrid::BoardGrid(int rows, int columns) : rows_(rows), columns_(columns) {
  cells_ = LowBits(std::int64_t{rows} * columns);
  rowBits_ = LowBits(columns);
  for (int r = 0; r < rows; ++r) rowStarts_ |= Bits{1} << (r * columns);
  // The division rounds up so that RowOf is right at row starts. For 10 columns this gives 6554,
  // and cell 30 yields 196620 >> 16 = 3; with 6553 it would yield 196590 >> 16 = 2.
  rowMultiplier_ = ((1 << 16) + columns - 1) / columns;
}

std::optional<BoardGrid> BoardGrid::Sized(int rows, int columns) {
  // The product is taken in 64 bits so that large dimensions cannot overflow int and slip under
  // the limit. The private constructor relies on this check, as it divides by columns and shifts
  // by row starts.
  if (rows <= 0 || columns <= 0 || std::int64_t{rows} * columns > kMaxCells) return std::nullopt;
  return BoardGrid(rows, columns);
}

bool BoardGrid::IsFilled(int index) const { return index >= 0 && index < CellCount() && ((occupied_ >> index) & 1); }

void BoardGrid::SetFilled(int index, bool filled) {
  if (index < 0 || index >= CellCount()) return;
  if (filled)
    occupied_ |= Bits{1} << index;
  else
    occupied_ &= ~(Bits{1} << index);
}

BoardGrid::Plan BoardGrid::Compile(const ShapeGeometry& shape) const {
  Plan plan;
  plan.rows = shape.RowDeltas();
  plan.columns = shape.ColumnDeltas();
  if (shape.BlockCount() == 0) {
    plan.valid = cells_;  // no block can miss
    return plan;
  }
  // Anchors from which every block stays on the board; outside them a shift would wrap into the
  // neighbouring row.
  const std::int64_t firstRow = std::max<std::int64_t>(0, -shape.MinRow()),
                     lastRow = std::min<std::int64_t>(rows_ - 1, rows_ - 1 - shape.MaxRow());
  const std::int64_t firstCol = std::max<std::int64_t>(0, -shape.MinColumn()),
                     lastCol = std::min<std::int64_t>(columns_ - 1, columns_ - 1 - shape.MaxColumn());
  for (const ShapeGeometry::Landing& l : shape.LandingList()) plan.shifts.push_back(l.row * columns_ + l.column);
  // valid is still 0 here, so every anchor is refused although shifts is already filled.
  if (firstRow > lastRow || firstCol > lastCol) return plan;  // fits nowhere on a board this size
  const Bits rowPattern = LowBits(lastCol + 1) & ~LowBits(firstCol);
  // Multiplying by rowStarts_ copies the column pattern into each row; the pattern is no wider
  // than a row, so copies never overlap or carry. With 10 columns and column offsets 0 to 2,
  // anchors may use columns 0 to 7 of each row, and the two masks then remove the rows outside
  // firstRow to lastRow.
  plan.valid = (rowPattern * rowStarts_) & LowBits((lastRow + 1) * columns_) & ~LowBits(firstRow * columns_);
  plan.lowest = plan.shifts[0];
  for (std::int64_t d : plan.shifts) plan.lowest = std::min(plan.lowest, d);
  // Counting from the lowest offset keeps every bit position non-negative. Offsets 0, 10 and -1
  // give lowest = -1 and bits 1, 11 and 0; with anchor 25, Footprint shifts them by 24 and covers
  // cells 25, 35 and 24.
  for (std::int64_t d : plan.shifts) plan.footprint |= Bit(d - plan.lowest);
  plan.cells = BitCount(plan.footprint);
  return plan;
}

Bits BoardGrid::FitAnchors(const Plan& shape) const {
  const Bits free = Free();
  // Starting from the free cells requires the anchor cell itself to be empty, even when no block
  // lands on it. Fits keeps the same rule; Lands leaves it out.
  Bits anchors = shape.valid & free;
  for (std::int64_t d : shape.shifts) {
    if (!anchors) break;
    // Bit i of the picked mask says whether cell i + d is free, so each pass drops the anchors
    // whose block would hit a filled cell. Bits that cross into a neighbouring row do no harm,
    // because valid has already excluded those anchors.
    anchors &= Pick(free, d);
  }
  return anchors;
}

Bits BoardGrid::FitAnchors(const ShapeGeometry& shape) const {
  // As Compile then FitAnchors, without keeping a plan: the one-off test of a live shape.
  if (shape.BlockCount() == 0) return Free();
  const std::int64_t firstRow = std::max<std::int64_t>(0, -shape.MinRow()),
                     lastRow = std::min<std::int64_t>(rows_ - 1, rows_ - 1 - shape.MaxRow());
  const std::int64_t firstCol = std::max<std::int64_t>(0, -shape.MinColumn()),
                     lastCol = std::min<std::int64_t>(columns_ - 1, columns_ - 1 - shape.MaxColumn());
  if (firstRow > lastRow || firstCol > lastCol) return 0;
  const Bits rowPattern = LowBits(lastCol + 1) & ~LowBits(firstCol);
  const Bits free = Free();
  Bits anchors = (rowPattern * rowStarts_) & LowBits((lastRow + 1) * columns_) & ~LowBits(firstRow * columns_) & free;
  for (const ShapeGeometry::Landing& l : shape.LandingList()) {
    if (!anchors) break;
    anchors &= Pick(free, l.row * columns_ + l.column);
  }
  return anchors;
}

int BoardGrid::FirstFit(const ShapeGeometry& shape) const { return LowestBit(FitAnchors(shape)); }

bool BoardGrid::Fits(const Plan& shape, int anchor) const {
  if (anchor < 0 || anchor >= CellCount()) return false;
  if (!((shape.valid >> anchor) & 1) || ((occupied_ >> anchor) & 1)) return false;
  return (Footprint(shape, anchor) & occupied_) == 0;
}

bool BoardGrid::Lands(const Plan& shape, int anchor) const {
  if (anchor < 0 || anchor >= CellCount() || !((shape.valid >> anchor) & 1)) return false;
  return (Footprint(shape, anchor) & occupied_) == 0;
}

Bits BoardGrid::Footprint(const Plan& shape, int anchor) const {
  const std::int64_t at = anchor + shape.lowest;
  return (at >= 0 && at < 128) ? shape.footprint << at : Bits{0};
}

Bits BoardGrid::Place(const Plan& shape, int anchor) {
  if (!Fits(shape, anchor)) return 0;
  const Bits covered = Footprint(shape, anchor);
  occupied_ |= covered;
  return covered;
}

bool BoardGrid::IsRowFull(int row) const {
  if (row < 0 || row >= rows_) return false;
  return ((occupied_ >> (row * columns_)) & rowBits_) == rowBits_;
}

bool BoardGrid::IsColumnFull(int column) const {
  if (column < 0 || column >= columns_) return false;
  const Bits cells = rowStarts_ << column;
  return (occupied_ & cells) == cells;
}

Lines BoardGrid::FullLinesThrough(const Plan& shape, int anchor) const {
  Lines lines;
  if (anchor < 0 || anchor >= CellCount()) return lines;
  const int row = RowOf(anchor), column = ColumnOf(anchor);
  // The plan's row and column offsets are distinct, so a line cannot be counted twice here.
  for (std::int64_t d : shape.rows)
    if (const std::int64_t r = row + d; r >= 0 && r < rows_ && IsRowFull(static_cast<int>(r))) {
      lines.rows |= Bits{1} << r;
      ++lines.count;
    }
  for (std::int64_t d : shape.columns)
    if (const std::int64_t c = column + d; c >= 0 && c < columns_ && IsColumnFull(static_cast<int>(c))) {
      lines.columns |= Bits{1} << c;
      ++lines.count;
    }
  return lines;
}

Lines BoardGrid::FullLines(const std::vector<std::int64_t>& rows, const std::vector<std::int64_t>& columns) const {
  Lines lines;
  // These lists may name a line more than once, so a line whose bit is already set is skipped to
  // keep count equal to the number of bits.
  for (std::int64_t r : rows)
    if (r >= 0 && r < rows_ && !((lines.rows >> r) & 1) && IsRowFull(static_cast<int>(r))) {
      lines.rows |= Bits{1} << r;
      ++lines.count;
    }
  for (std::int64_t c : columns)
    if (c >= 0 && c < columns_ && !((lines.columns >> c) & 1) && IsColumnFull(static_cast<int>(c))) {
      lines.columns |= Bits{1} << c;
      ++lines.count;
    }
  return lines;
}

Bits BoardGrid::RowCells(int row) const {
  return (row >= 0 && row < rows_) ? rowBits_ << (row * columns_) : Bits{0};
}

Bits BoardGrid::ColumnCells(int column) const {
  return (column >= 0 && column < columns_) ? rowStarts_ << column : Bits{0};
}

void BoardGrid::Clear(const Lines& lines) {
  Bits cleared = 0;
  // rows &= rows - 1 drops the lowest set bit, so the loop visits each line once: from bits 1 and
  // 3 it takes row 1, then row 3.
  for (Bits rows = lines.rows; rows; rows &= rows - 1) cleared |= RowCells(LowestBit(rows));
  for (Bits columns = lines.columns; columns; columns &= columns - 1) cleared |= ColumnCells(LowestBit(columns));
  occupied_ &= ~cleared;
}

int BoardGrid::LowestBit(Bits bits) {
  const auto low = static_cast<std::uint64_t>(bits);
  // The builtin is undefined for 0, so each 64-bit half is tested before it is scanned. With only
  // bit 70 set, the low half is empty and the result is 64 + 6.
  if (low) return __builtin_ctzll(low);
  const auto high = static_cast<std::uint64_t>(bits >> 64);
  return high ? 64 + __builtin_ctzll(high) : -1;
}

int BoardGrid::BitCount(Bits bits) {
  return __builtin_popcountll(static_cast<std::uint64_t>(bits)) +
         __builtin_popcountll(static_cast<std::uint64_t>(bits >> 64));
}

}  // namespace Project::Game::Rules
