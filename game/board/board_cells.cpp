/*
 * Turns the scene's cells and shapes into the plain values the rules compute on. Read checks the
 * layout and packs each cell's isFilled into a bit set in list order, IndexOf gives the matching
 * position of a single cell, and GeometryOf copies a shape's offsets. The results are snapshots,
 * so a change to a cell shows only after another Read.
 */
#include "game/board/board_cells.h"

#include <algorithm>
#include <cstdint>

#include "game/board/block.h"
#include "game/shapes/shape_info.h"
#include "game/shapes/shape_template.h"

namespace Project::Game {

std::optional<Rules::BoardGrid> BoardCells::Read(const std::vector<Engine::Ref<Block>>& grid) {
  const auto n = static_cast<int>(grid.size());
  if (n == 0 || n > Rules::BoardGrid::kMaxCells) return std::nullopt;
  const Block* last = grid.back().get();
  if (!last || last->columnID < 0 || last->rowID < 0) return std::nullopt;
  const int columns = last->columnID + 1;
  // The last cell alone gives the size, so the count has to agree with it: a last cell at row 9,
  // column 9 needs 10 * 10 = 100 entries.
  if (static_cast<std::int64_t>(last->rowID + 1) * columns != n) return std::nullopt;
  const Block* first = grid.front().get();
  if (!first || first->rowID != 0 || first->columnID != 0) return std::nullopt;
  std::optional<Rules::BoardGrid> board = Rules::BoardGrid::Sized(last->rowID + 1, columns);
  if (!board) return std::nullopt;
  // Reading only liveness and occupancy per cell keeps this pass short.
  std::uint64_t words[2] = {0, 0};
  // Cell i becomes bit i % 64 of word i / 64, so cell 70 is bit 6 of the second word. With 64
  // cells or fewer the second pass has an empty range and its word stays 0.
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
  board->SetOccupied((Rules::Bits{words[1]} << 64) | words[0]);
  return board;
}

int BoardCells::IndexOf(const Rules::BoardGrid& board, const Block& cell) {
  // Rows and columns are checked apart, because a column past the row's end would otherwise give
  // the index of a cell in the next row.
  if (cell.rowID < 0 || cell.columnID < 0 || cell.rowID >= board.rows() || cell.columnID >= board.columns()) return -1;
  return board.Index(cell.rowID, cell.columnID);
}

Rules::ShapeGeometry BoardCells::GeometryOf(const ShapeInfo& shape) {
  Rules::ShapeGeometry geometry(shape.startOffsetX, shape.startOffsetY);
  for (const ShapeBlock& b : shape.ShapeBlocks) geometry.AddBlock({b.rowID, b.columnID});
  return geometry;
}

Rules::ShapeGeometry BoardCells::GeometryOf(const ShapeTemplate& shape) {
  Rules::ShapeGeometry geometry(shape.startOffsetX, shape.startOffsetY);
  for (const ShapeTemplate::Offset& o : shape.blocks) geometry.AddBlock({o.rowID, o.columnID});
  return geometry;
}

}  // namespace Project::Game
