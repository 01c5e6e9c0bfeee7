#include "game/board/game_play.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "game/board/board_cells.h"
#include "game/rules/tray_fit.h"
#include "game/shapes/shape_info.h"
#include "game/shapes/shape_template.h"

namespace Project::Game {
namespace {
bool Contains(const std::vector<ShapeInfo*>& list, const ShapeInfo* shape) {
  return std::find(list.begin(), list.end(), shape) != list.end();
}

// The first cell at (row, column). A regular board has it at row * columns + column, which is tried
// first; anything else is found by searching the list, as every lookup of the board is defined.
Block* FindCell(const std::vector<Engine::Ref<Block>>& grid, std::int64_t row, std::int64_t column) {
  if (row < 0 || column < 0 || row > std::numeric_limits<std::int32_t>::max() ||
      column > std::numeric_limits<std::int32_t>::max() || grid.empty())
    return nullptr;
  if (const Block* last = grid.back().get()) {
    const std::int64_t index = row * (std::int64_t{last->columnID} + 1) + column;
    if (index >= 0 && index < static_cast<std::int64_t>(grid.size()))
      if (Block* guess = grid[static_cast<std::size_t>(index)].get();
          guess && guess->rowID == row && guess->columnID == column)
        return guess;
  }
  for (const auto& ref : grid)
    if (Block* cell = ref.get(); cell && cell->rowID == row && cell->columnID == column) return cell;
  return nullptr;
}
}  // namespace

// While a held shape shows its preview, the preview cells count as filled for the line preview only:
// the fit tests of the tray (run when a shape arrives in a slot mid-drag) see the board as it is.
class GamePlay::PreviewLift {
 public:
  explicit PreviewLift(const GamePlay& play) {
    if (!play.previewShown_) return;
    for (const auto& ref : play.highlightingBlocks)
      if (Block* cell = ref.get(); cell && cell->isFilled) {
        cell->isFilled = false;
        lifted_.push_back(cell);
      }
  }
  ~PreviewLift() {
    for (Block* cell : lifted_) cell->isFilled = true;
  }
  PreviewLift(const PreviewLift&) = delete;
  PreviewLift& operator=(const PreviewLift&) = delete;

 private:
  std::vector<Block*> lifted_;
};

Block* GamePlay::CellAt(std::int64_t row, std::int64_t column) const { return FindCell(blockGrid, row, column); }

// The fit tests are the rules' (game/rules), asked on the board read from the cells. A board that is not
// laid out the regular way has no such reading; for it the tests search the cells one by one, with the
// same answers.

bool GamePlay::CheckShapeCanPlace(const Block* placingBlock, ShapeInfo* placingBlockShape) const {
  if (!placingBlockShape || placingBlockShape->ShapeBlocks.empty()) return true;
  if (!placingBlock) return false;
  if (const auto board = BoardCells::Read(blockGrid)) {
    const int anchor = BoardCells::IndexOf(*board, *placingBlock);
    // An anchor off the board may still land every block on it: only the cell search knows.
    if (anchor >= 0) return board->Lands(board->Compile(BoardCells::GeometryOf(*placingBlockShape)), anchor);
  }
  for (const ShapeBlock& b : placingBlockShape->ShapeBlocks) {
    const Block* landing =
        FindCell(blockGrid, std::int64_t{placingBlock->rowID} + b.rowID + placingBlockShape->startOffsetX,
                 std::int64_t{placingBlock->columnID} + b.columnID - placingBlockShape->startOffsetY);
    if (!landing || landing->isFilled) return false;
  }
  return true;
}

bool GamePlay::FitsByCells(ShapeInfo* shape) const {
  for (const auto& ref : blockGrid)
    if (const Block* cell = ref.get(); cell && !cell->isFilled && CheckShapeCanPlace(cell, shape)) return true;
  return false;
}

bool GamePlay::CanFitBlocksPlaced(ShapeInfo* shapeInfo) {
  if (!shapeInfo) return false;
  const PreviewLift lift(*this);
  const auto board = BoardCells::Read(blockGrid);
  const bool fits = board ? board->FitAnchors(BoardCells::GeometryOf(*shapeInfo)) != 0 : FitsByCells(shapeInfo);
  if (fits) shapeInfo->ShapeStatus("CanUse");
  return fits;
}

std::vector<ShapeInfo*> GamePlay::CheckShapeCanNotPlace(const std::vector<ShapeInfo*>& respawnShapeList) const {
  std::vector<ShapeInfo*> fitting;
  const PreviewLift lift(*this);
  const auto board = BoardCells::Read(blockGrid);
  for (ShapeInfo* shape : respawnShapeList) {
    if (!shape || Contains(fitting, shape)) continue;
    const bool fits = board ? board->FitAnchors(BoardCells::GeometryOf(*shape)) != 0 : FitsByCells(shape);
    if (fits) fitting.push_back(shape);
  }
  return fitting;
}

bool GamePlay::CanExistingBlocksPlaced(const std::vector<ShapeInfo*>& OnBoardBlockShapes) {
  ShapeInfo* found = nullptr;
  const PreviewLift lift(*this);
  if (const auto board = BoardCells::Read(blockGrid)) {
    std::vector<Rules::ShapeGeometry> geometries;
    std::vector<const Rules::ShapeGeometry*> shapes;
    geometries.reserve(OnBoardBlockShapes.size());
    for (ShapeInfo* shape : OnBoardBlockShapes)
      geometries.push_back(shape ? BoardCells::GeometryOf(*shape) : Rules::ShapeGeometry());
    for (std::size_t i = 0; i < OnBoardBlockShapes.size(); ++i)
      shapes.push_back(OnBoardBlockShapes[i] ? &geometries[i] : nullptr);
    const int first = Rules::TrayFit::EarliestFit(*board, shapes);
    if (first >= 0) found = OnBoardBlockShapes[static_cast<std::size_t>(first)];
  } else {
    for (const auto& ref : blockGrid) {
      const Block* cell = ref.get();
      if (!cell || cell->isFilled) continue;
      for (ShapeInfo* shape : OnBoardBlockShapes)
        if (shape && CheckShapeCanPlace(cell, shape)) {
          found = shape;
          break;
        }
      if (found) break;
    }
  }
  if (!found) return false;
  found->ShapeStatus("CanUse");
  return true;
}

bool GamePlay::CanTemplateFit(const ShapeTemplate& shape) const {
  const PreviewLift lift(*this);
  if (const auto board = BoardCells::Read(blockGrid)) return board->FitAnchors(BoardCells::GeometryOf(shape)) != 0;
  ShapeInfo probe;  // never attached: it only carries the offsets into the cell search
  probe.startOffsetX = shape.startOffsetX;
  probe.startOffsetY = shape.startOffsetY;
  for (const ShapeTemplate::Offset& o : shape.blocks) probe.ShapeBlocks.push_back({{}, o.rowID, o.columnID});
  return FitsByCells(&probe);
}

void GamePlay::FullLinesThrough(const std::vector<std::int32_t>& rowIds, const std::vector<std::int32_t>& columnIds,
                                std::vector<Line>& rows, std::vector<Line>& columns) const {
  const auto board = BoardCells::Read(blockGrid);
  if (!board) {
    for (std::int32_t r : rowIds)
      if (auto line = GetEntireRow(r)) rows.push_back(std::move(*line));
    for (std::int32_t c : columnIds)
      if (auto line = GetEntireColumn(c)) columns.push_back(std::move(*line));
    return;
  }
  const Rules::Lines full = board->FullLines({rowIds.begin(), rowIds.end()}, {columnIds.begin(), columnIds.end()});
  // In the order the lines were asked for, each line's cells in board order.
  for (std::int32_t r : rowIds)
    if (r >= 0 && r < board->rows() && ((full.rows >> r) & 1)) {
      Line line;
      for (int c = 0; c < board->columns(); ++c) line.push_back(CellAt(r, c));
      rows.push_back(std::move(line));
    }
  for (std::int32_t c : columnIds)
    if (c >= 0 && c < board->columns() && ((full.columns >> c) & 1)) {
      Line line;
      for (int r = 0; r < board->rows(); ++r) line.push_back(CellAt(r, c));
      columns.push_back(std::move(line));
    }
}

}  // namespace Project::Game
