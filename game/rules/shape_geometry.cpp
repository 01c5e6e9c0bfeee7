/*
 * Works out where a shape's blocks land around the anchor cell, one block at a time, widening the
 * extent with each. Distinct rows and columns are collected afresh from the stored landings on
 * request.
 */
#include "game/rules/shape_geometry.h"

#include <algorithm>

namespace Project::Game::Rules {
namespace {
void AddOnce(ShapeGeometry::Offsets& list, std::int64_t value) {
  if (!list.contains(value)) list.push_back(value);
}
}  // namespace

ShapeGeometry::ShapeGeometry(const std::vector<BlockOffset>& blocks, std::int32_t startOffsetX,
                             std::int32_t startOffsetY)
    : ShapeGeometry(startOffsetX, startOffsetY) {
  for (const BlockOffset& b : blocks) AddBlock(b);
}

void ShapeGeometry::AddBlock(BlockOffset b) {
  // 64-bit sums: offsets of a live shape come from object names and saved data, so they may be anything.
  const Landing l{std::int64_t{b.row} + startOffsetX_, std::int64_t{b.column} - startOffsetY_};
  // The first block replaces the zero extent; otherwise a lone block landing at row 3 would report
  // a smallest row of 0.
  if (landings_.empty()) {
    minRow_ = maxRow_ = l.row;
    minColumn_ = maxColumn_ = l.column;
  }
  minRow_ = std::min(minRow_, l.row), maxRow_ = std::max(maxRow_, l.row);
  minColumn_ = std::min(minColumn_, l.column), maxColumn_ = std::max(maxColumn_, l.column);
  landings_.push_back(l);
}

ShapeGeometry::Offsets ShapeGeometry::RowDeltas() const {
  Offsets rows;
  for (const Landing& l : landings_) AddOnce(rows, l.row);
  return rows;
}

ShapeGeometry::Offsets ShapeGeometry::ColumnDeltas() const {
  Offsets columns;
  for (const Landing& l : landings_) AddOnce(columns, l.column);
  return columns;
}

ShapeGeometry ShapeGeometry::FromBlocks(const std::vector<BlockOffset>& blocks) {
  if (blocks.empty()) return ShapeGeometry();
  // A first block at [0, 2] lands at column 2 - 2 = 0, and one at [1, 3] lands at row 1, column 1.
  return ShapeGeometry(blocks, blocks.front().row, blocks.front().column);
}

}  // namespace Project::Game::Rules
