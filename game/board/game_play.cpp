#include "game/board/game_play.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "game/shapes/board_fit_mask.h"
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

bool GamePlay::CheckShapeCanPlace(const Block* placingBlock, ShapeInfo* placingBlockShape) const {
  if (!placingBlockShape || placingBlockShape->ShapeBlocks.empty()) return true;
  if (!placingBlock) return false;
  for (const ShapeBlock& b : placingBlockShape->ShapeBlocks) {
    const Block* landing =
        FindCell(blockGrid, std::int64_t{placingBlock->rowID} + b.rowID + placingBlockShape->startOffsetX,
                 std::int64_t{placingBlock->columnID} + b.columnID - placingBlockShape->startOffsetY);
    if (!landing || landing->isFilled) return false;
  }
  return true;
}

// The whole-board tests run on the occupancy mask when the board is regular (it always is once built);
// the cell-by-cell form below stays for any other list, with the same answers.

bool GamePlay::CanFitBlocksPlaced(ShapeInfo* shapeInfo) {
  if (!shapeInfo) return false;
  const PreviewLift lift(*this);
  bool fits = false;
  if (auto mask = BoardFitMask::FromGrid(blockGrid)) {
    fits = mask->FirstFit(*shapeInfo) >= 0;
  } else {
    for (const auto& ref : blockGrid)
      if (const Block* cell = ref.get(); cell && !cell->isFilled && CheckShapeCanPlace(cell, shapeInfo)) {
        fits = true;
        break;
      }
  }
  if (fits) shapeInfo->ShapeStatus("CanUse");
  return fits;
}

std::vector<ShapeInfo*> GamePlay::CheckShapeCanNotPlace(const std::vector<ShapeInfo*>& respawnShapeList) const {
  std::vector<ShapeInfo*> fitting;
  const PreviewLift lift(*this);
  const auto mask = BoardFitMask::FromGrid(blockGrid);
  for (ShapeInfo* shape : respawnShapeList) {
    if (!shape || Contains(fitting, shape)) continue;
    bool fits = false;
    if (mask) {
      fits = mask->FirstFit(*shape) >= 0;
    } else {
      for (const auto& ref : blockGrid)
        if (const Block* cell = ref.get(); cell && !cell->isFilled && CheckShapeCanPlace(cell, shape)) {
          fits = true;
          break;
        }
    }
    if (fits) fitting.push_back(shape);
  }
  return fitting;
}

bool GamePlay::CanExistingBlocksPlaced(const std::vector<ShapeInfo*>& OnBoardBlockShapes) {
  ShapeInfo* found = nullptr;
  const PreviewLift lift(*this);
  if (auto mask = BoardFitMask::FromGrid(blockGrid)) {
    // The earliest anchor cell wins; at the same cell the earlier shape of the list.
    int best = -1;
    for (ShapeInfo* shape : OnBoardBlockShapes) {
      if (!shape) continue;
      const int at = mask->FirstFit(*shape);
      if (at >= 0 && (best < 0 || at < best)) best = at, found = shape;
    }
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
  ShapeInfo probe;  // never attached: it only carries the offsets into the test
  probe.startOffsetX = shape.startOffsetX;
  probe.startOffsetY = shape.startOffsetY;
  for (const ShapeTemplate::Offset& o : shape.blocks) probe.ShapeBlocks.push_back({{}, o.rowID, o.columnID});
  return !CheckShapeCanNotPlace({&probe}).empty();
}

void GamePlay::CreateTutorialBlock1() {
  // Minimal form until the first-play tutorial is built.
  Engine::LogInfo("The first-play tutorial is not available yet");
}

void GamePlay::MovingFinger(Engine::Object*) {
  // Minimal form until the first-play tutorial is built: there is no finger to move.
}

}  // namespace Project::Game
