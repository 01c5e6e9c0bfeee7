#include "game/rules/shape_geometry.h"

#include <algorithm>

namespace Project::Game::Rules {
namespace {
void AddOnce(std::vector<std::int64_t>& list, std::int64_t value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}
}  // namespace

ShapeGeometry::ShapeGeometry(const std::vector<BlockOffset>& blocks, std::int32_t startOffsetX,
                             std::int32_t startOffsetY) {
  landings_.reserve(blocks.size());
  for (const BlockOffset& b : blocks) {
    // 64-bit sums: offsets of a live shape come from object names and saved data, so they may be anything.
    const Landing l{std::int64_t{b.row} + startOffsetX, std::int64_t{b.column} - startOffsetY};
    if (landings_.empty()) {
      minRow_ = maxRow_ = l.row;
      minColumn_ = maxColumn_ = l.column;
    }
    minRow_ = std::min(minRow_, l.row), maxRow_ = std::max(maxRow_, l.row);
    minColumn_ = std::min(minColumn_, l.column), maxColumn_ = std::max(maxColumn_, l.column);
    AddOnce(rowDeltas_, l.row);
    AddOnce(columnDeltas_, l.column);
    landings_.push_back(l);
  }
}

ShapeGeometry ShapeGeometry::FromBlocks(const std::vector<BlockOffset>& blocks) {
  if (blocks.empty()) return ShapeGeometry();
  return ShapeGeometry(blocks, blocks.front().row, blocks.front().column);
}

}  // namespace Project::Game::Rules
