// GamePlay: the pointer over the play area, the drag preview and placing a shape.
#include <algorithm>

#include "engine/core/canvas_space.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "game/board/board_cells.h"
#include "game/board/drop_target.h"
#include "game/board/game_play.h"
#include "game/board/game_recorder.h"
#include "game/screens/audio_manager.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/erase_block_controller.h"
#include "game/shapes/rotate_shape_controller.h"
#include "game/shapes/shape_info.h"

namespace Project::Game {
namespace {
constexpr float kHoldSeconds = 0.5f;    // a rotate-mode shape lifts after this long a press
constexpr float kLiftSeconds = 0.15f;   // the flight from the tray to above the finger
constexpr float kFollowSeconds = 0.02f; // each drag step's move

Engine::Vec3 FingerWorld(Engine::Vec2 screen) { return Engine::CanvasSpace::ScreenToWorld(screen); }

Engine::Vec3 CanvasToWorld(Engine::Vec2 canvas) {
  const float k = Engine::CanvasSpace::UnitsPerWorld();
  return {canvas.x / k, canvas.y / k, 0};
}

void PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip) { AudioManager::Checked().PlayOnShot(clip); }

void ScaleBlocks(ShapeInfo& shape, float scale) {
  for (const ShapeBlock& b : shape.ShapeBlocks)
    if (Engine::Object* o = b.block.get()) o->localScale = {scale, scale, scale};
}

// Keeps the order of first appearance and drops repeats by a linear scan, which suits the short
// lists of row and column numbers here.
template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

bool HasRef(const std::vector<Engine::Ref<Block>>& list, const Block* cell) {
  return std::any_of(list.begin(), list.end(), [cell](const Engine::Ref<Block>& r) { return r.get() == cell; });
}
}  // namespace

void GamePlay::MoveShapeTo(Engine::Vec3 world, float seconds) {
  ShapeInfo* shape = currentShape.get();
  if (!shape) return;
  // The running tween goes first; otherwise two moves would pull the shape towards different
  // targets when drag steps arrive faster than they finish.
  Engine::Tweens::Kill(shape->object());
  Engine::Tweens::Move(shape->object(), world, seconds);
}

void GamePlay::OnPointerDown(Engine::PointerEventData& data) {
  if (currentShape || !TakesMoves()) return;
  pressPos = data.pressPosition;
  finger_ = data.position;
  lifted_ = false;
  target_.reset();
  leftRest_ = false;
  ResetBlockGrid();
  Engine::Object* under = data.pointerEnter.get();
  ShapeInfo* shape = under ? under->GetComponent<ShapeInfo>() : nullptr;
  if (!shape || under->ChildCount() == 0) return;
  currentShape = shape;
  restRect_ = shape->object().ScreenRect();
  Engine::Tweens::Kill(shape->object());
  if (shape->rotateMode) {
    holdingHand = true;
    return;
  }
  if (shape->canPlace)
    ShapeUp();
  else
    EraseBlockController::Checked().DestructShape(shape->shapeIndex);
}

void GamePlay::OnUpdate() {
  if (holdingHand) {
    hold_Duration += Engine::Time::deltaTime();
    if (hold_Duration >= kHoldSeconds && currentShape) {
      holdingHand = false;
      hold_Duration = 0;
      ShapeUp();
    }
  }
  // A finger that stops sends no more moves: the landing is decided here too, from where it rests.
  UpdateLanding();
}

void GamePlay::ShapeUp() {
  ShapeInfo* shape = currentShape.get();
  if (!shape || !shape->canPlace) return;
  PlayOnce(touchShape);
  Engine::Object& o = shape->object();
  Engine::Tweens::Kill(o);
  Engine::Tweens::LocalMove(o, {0, 0, 0}, 0.01f);
  // The board and the held shape keep their geometry while it is held: measured once, here.
  target_ = DropTarget::For(*shape, blockGrid);
  const float scale = target_ ? target_->shapeScale() : 1.0f;
  o.localScale = {scale, scale, scale};
  ScaleBlocks(*shape, target_ ? target_->blockScale() : 1.0f);
  const Engine::Vec3 to = target_ ? CanvasToWorld(target_->ShapeCentreFor(finger_)) : FingerWorld(finger_);
  Engine::Ref<ShapeInfo> lifted(shape);
  Engine::Tweens::Move(o, {to.x, to.y, 0}, kLiftSeconds).OnComplete([lifted] {
    if (ShapeInfo* s = lifted.get()) BlockShapeSpawner::Checked().SetImageBlock(s);
  });
  lifted_ = true;
  pressPos = {0, 0};
  UpdateLanding();
}

void GamePlay::OnBeginDrag(Engine::PointerEventData& data) {
  ShapeInfo* shape = currentShape.get();
  if (!shape || !shape->canPlace) return;
  finger_ = data.position;
  if (shape->rotateMode) {
    holdingHand = false;
    hold_Duration = 0;
    ShapeUp();
    return;
  }
  FollowFinger(data.position, kFollowSeconds);
}

void GamePlay::OnDrag(Engine::PointerEventData& data) {
  ShapeInfo* shape = currentShape.get();
  if (!shape || !shape->canPlace) return;
  pressPos = data.position;
  FollowFinger(data.position, kFollowSeconds);
}

void GamePlay::FollowFinger(Engine::Vec2 screen, float seconds) {
  finger_ = screen;
  ShapeInfo* shape = currentShape.get();
  if (!shape || !lifted_) return;
  MoveShapeTo(target_ ? CanvasToWorld(target_->ShapeCentreFor(screen)) : FingerWorld(screen), seconds);
  // The move stops the lift's flight before it could give the lifted look; with no preview (which
  // manages the look over lines) the blocks take it here.
  if (!previewShown_) ResetCurrentShape();
  UpdateLanding();
}

// The landing comes from where the shape will be drawn for the finger (not from where its short
// follow move has got to), so the preview never trails the finger and a stopped finger needs no move.
void GamePlay::UpdateLanding() {
  ShapeInfo* shape = currentShape.get();
  if (!shape || !lifted_ || !shape->canPlace) {
    if (previewShown_) StopHighlighting();  // a shape that cannot be placed shows no preview
    return;
  }
  const Block* hit = hittingBlock ? hittingBlock->GetComponent<Block>() : nullptr;
  std::optional<DropTarget::Cell> shown;
  if (previewShown_ && hit)
    shown = DropTarget::Cell{hit->rowID + shape->startOffsetX, hit->columnID - shape->startOffsetY};
  // The cells under the preview are free for this test: they only count as filled for the line preview.
  std::optional<Rules::BoardGrid> board = BoardCells::Read(blockGrid);
  if (board && previewShown_)
    for (const auto& ref : highlightingBlocks)
      if (const Block* cell = ref.get()) board->SetFilled(BoardCells::IndexOf(*board, *cell), false);
  const Rules::BoardGrid::Plan plan = board ? board->Compile(BoardCells::GeometryOf(*shape)) : Rules::BoardGrid::Plan{};
  const auto fits = [&](DropTarget::Cell base) {
    // The rules answer for an anchor on the board; a shape whose anchor lies off it is tested cell by cell.
    const std::int64_t row = std::int64_t{base.row} - shape->startOffsetX;
    const std::int64_t column = std::int64_t{base.column} + shape->startOffsetY;
    if (board && row >= 0 && column >= 0 && row < board->rows() && column < board->columns())
      return board->Lands(plan, board->Index(static_cast<int>(row), static_cast<int>(column)));
    for (const ShapeBlock& b : shape->ShapeBlocks) {
      const Block* cell = CellAt(std::int64_t{base.row} + b.rowID, std::int64_t{base.column} + b.columnID);
      if (!cell || (cell->isFilled && !(previewShown_ && HasRef(highlightingBlocks, cell)))) return false;
    }
    return true;
  };
  // Nothing lands until the finger has left the shape's resting picture: the top of a standing line
  // rests within a finger's lift of the bottom row, so a press there, with a jitter, would drop it.
  if (!leftRest_ && !restRect_.Contains(finger_)) leftRest_ = true;
  const std::optional<DropTarget::Cell> landing =
      target_ && leftRest_ && !FingerOverTray() ? target_->Landing(finger_, fits, shown) : std::nullopt;
  if (landing == shown && (landing || !previewShown_)) return;
  if (!landing) {
    StopHighlighting();
    return;
  }
  // The fit rule counts from the anchor cell: the one under the anchor block of this landing.
  Block* anchor = CellAt(std::int64_t{landing->row} - shape->startOffsetX,
                         std::int64_t{landing->column} + shape->startOffsetY);
  Engine::Object* anchorCell = anchor ? &anchor->object() : nullptr;
  const bool placeable = isPlayed ? CanPlaceShape(anchorCell) : CanPlaceShapeTutorial(anchorCell);
  hittingBlock = placeable ? anchorCell : nullptr;
}

// A finger back down among the tray's slots takes the shape back: nothing lands there, even where a tall
// lifted shape reaches over the bottom rows, so a press and release in the tray never places a shape.
bool GamePlay::FingerOverTray() const {
  const BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting();
  if (!spawner) return false;
  for (const auto& slot : spawner->ShapeContainers)
    if (const Engine::Object* container = slot.get()) {
      const Engine::Rect r = container->ScreenRect();  // the slots stand in one row: their band is the tray's
      if (finger_.y >= r.y && finger_.y <= r.y + r.h) return true;
    }
  return false;
}

bool GamePlay::CanPlaceShape(Engine::Object* hitCell) {
  Block* cell = hitCell ? hitCell->GetComponent<Block>() : nullptr;
  StopHighlighting();
  ShapeInfo* shape = currentShape.get();
  if (!cell || !shape || cell->isFilled) return false;
  // The rules decide whether it fits; the preview then takes the cells it lands on, in block order.
  if (const auto board = BoardCells::Read(blockGrid)) {
    const int anchor = BoardCells::IndexOf(*board, *cell);
    if (anchor >= 0 && !board->Fits(board->Compile(BoardCells::GeometryOf(*shape)), anchor)) return false;
  }
  for (const ShapeBlock& b : shape->ShapeBlocks) {
    Block* landing = CellAt(std::int64_t{cell->rowID} + b.rowID + shape->startOffsetX,
                            std::int64_t{cell->columnID} + b.columnID - shape->startOffsetY);
    if (!landing || landing->isFilled) {
      highlightingBlocks.clear();
      return false;
    }
    if (!HasRef(highlightingBlocks, landing)) highlightingBlocks.emplace_back(landing);
  }
  SetHighLightImage();
  return true;
}

void GamePlay::SetHighLightImage() {
  const ShapeInfo* shape = currentShape.get();
  for (const auto& ref : highlightingBlocks)
    if (Block* cell = ref.get()) {
      cell->SetHighlightImage(shape ? shape->blockImage : nullptr);
      // Filled for now, so that GetEntireRow and GetEntireColumn see the board as if the shape
      // were placed. StopHighlighting undoes this, and the fit tests lift it while they run.
      cell->isFilled = true;
    }
  previewShown_ = !highlightingBlocks.empty();
  ChangeBlockWhenFillFull();
}

void GamePlay::StopHighlighting() {
  // Placed cells are no preview: only a shown preview is taken back.
  if (previewShown_)
    for (const auto& ref : highlightingBlocks)
      if (Block* cell = ref.get()) {
        cell->StopHighlighting();
        cell->isFilled = false;
      }
  // The flag and the list are cleared together: a flag left set would let a later call empty cells
  // that are really placed.
  previewShown_ = false;
  hittingBlock = nullptr;
  highlightingBlocks.clear();
  ResetBlockGrid();
  ResetCurrentShape();
}

void GamePlay::ResetBlockGrid() {
  // Only cells listed by ChangeBlockWithCondition are restored. The sprite comes from the cell's
  // own filledBlock, not from this class's list of that name.
  for (const auto& ref : _tempBrokeBlock)
    if (Block* cell = ref.get(); cell && cell->blockImage) cell->blockImage->sprite = cell->filledBlock;
  _tempBrokeBlock.clear();
}

void GamePlay::ResetCurrentShape() {
  ShapeInfo* shape = currentShape.get();
  if (!shape || !shape->canPlace) return;
  for (const auto& image : shape->shapeImageList)
    if (image) image->sprite = shape->blockImage;
}

// The width comes from the last cell of the list, so that cell must be the bottom right one: a
// columnID of 9 there means columns 0 to 9 are checked. A single missing or empty cell, or an
// empty board, gives no line.
std::optional<GamePlay::Line> GamePlay::GetEntireRow(std::int32_t rowID) const {
  const Block* last = blockGrid.empty() ? nullptr : blockGrid.back().get();
  const std::int32_t columns = last ? last->columnID + 1 : 0;
  Line line;
  for (std::int32_t c = 0; c < columns; ++c) {
    Block* cell = CellAt(rowID, c);
    if (!cell || !cell->isFilled) return std::nullopt;
    line.push_back(cell);
  }
  if (line.empty()) return std::nullopt;
  return line;
}

std::optional<GamePlay::Line> GamePlay::GetEntireColumn(std::int32_t columnID) const {
  const Block* last = blockGrid.empty() ? nullptr : blockGrid.back().get();
  const std::int32_t rows = last ? last->rowID + 1 : 0;
  Line line;
  for (std::int32_t r = 0; r < rows; ++r) {
    Block* cell = CellAt(r, columnID);
    if (!cell || !cell->isFilled) return std::nullopt;
    line.push_back(cell);
  }
  if (line.empty()) return std::nullopt;
  return line;
}

void GamePlay::ChangeBlockWhenFillFull() {
  std::vector<std::int32_t> rowIds, columnIds;
  for (const auto& ref : highlightingBlocks)
    if (const Block* cell = ref.get()) {
      AddOnce(rowIds, cell->rowID);
      AddOnce(columnIds, cell->columnID);
    }
  std::vector<Line> rows, columns;
  FullLinesThrough(rowIds, columnIds, rows, columns);
  CheckCurrentShape(rows, columns);
  if (rows.empty() && columns.empty()) {
    ResetBlockGrid();
    return;
  }
  ChangeBlockWithCondition(rows);
  ChangeBlockWithCondition(columns);
}

void GamePlay::CheckCurrentShape(const std::vector<Line>& rows, const std::vector<Line>& columns) {
  ShapeInfo* shape = currentShape.get();
  if (!shape) return;
  std::vector<std::int32_t> rowIds, columnIds;
  for (const Line& line : rows)
    for (const Block* cell : line) AddOnce(rowIds, cell->rowID);
  for (const Line& line : columns)
    for (const Block* cell : line) AddOnce(columnIds, cell->columnID);
  // The preview holds block i's cell at position i (the blocks have distinct offsets), so each block
  // is marked by the cell it lands on, wherever its picture is on its way.
  const std::size_t n = std::min({shape->ShapeBlocks.size(), shape->shapeImageList.size(), highlightingBlocks.size()});
  for (std::size_t i = 0; i < n; ++i) {
    Engine::Image* image = shape->shapeImageList[i].get();
    const Block* cell = highlightingBlocks[i].get();
    if (!image || !cell) continue;
    const bool onRow = std::find(rowIds.begin(), rowIds.end(), cell->rowID) != rowIds.end();
    const bool onColumn = std::find(columnIds.begin(), columnIds.end(), cell->columnID) != columnIds.end();
    if (onRow || onColumn) image->sprite = shape->brokenShape;
  }
}

void GamePlay::ChangeBlockWithCondition(const std::vector<Line>& lines) {
  for (const Line& line : lines)
    for (Block* cell : line) {
      if (cell->blockImage) cell->blockImage->sprite = cell->brokenBlock;
      // Each cell is listed once, even where a full row and a full column cross, so that
      // ResetBlockGrid can restore it.
      if (!HasRef(_tempBrokeBlock, cell)) _tempBrokeBlock.emplace_back(cell);
    }
}

void GamePlay::OnPointerUp(Engine::PointerEventData& data) {
  ShapeInfo* shape = currentShape.get();
  if (!shape) return;
  hold_Duration = 0;
  holdingHand = false;
  if (pressPos == data.pressPosition && shape->rotateMode) RotateShapeController::Checked().RotateShape(shape);
  // The release point decides, so what is placed is what the preview shows for it.
  if (lifted_) {
    finger_ = data.position;
    UpdateLanding();
  }
  RotateShapeController& rotate = RotateShapeController::Checked();
  // A turned shape pays before it is put down; one the balance cannot pay for loses its preview and
  // goes back like a miss.
  if (!highlightingBlocks.empty() && previewShown_ && !rotate.PayToPlace(*shape)) StopHighlighting();
  if (highlightingBlocks.empty() || !previewShown_) {
    ReturnShapeNormal();
    BlockShapeSpawner::Checked().FillShapeContainer();
    return;
  }
  SetImageToPlacingBlocks();
  lifted_ = false;
  target_.reset();
  rotate.TurnOffRotateShape(false, shape->shapeIndex);
  Engine::Tweens::Kill(shape->object());
  shape->object().Destroy();
  currentShape = nullptr;
}

void GamePlay::SetImageToPlacingBlocks() {
  const ShapeInfo* shape = currentShape.get();
  if (GameRecorder* recorder = GameRecorder::FindExisting(); recorder && shape)
    recorder->Placed(shape->shapeIndex, GameRecorder::CellsOf(highlightingBlocks));
  for (const auto& ref : highlightingBlocks)
    if (Block* cell = ref.get()) cell->SetBlockImage(shape ? shape->blockImage : nullptr, shape ? shape->ShapeID : -1);
  previewShown_ = false;  // the cells are placed now
  PlayOnce(blockPlaceSound);
  StartRoutine(CheckAtEndOfFrame());
}

Engine::Routine GamePlay::CheckAtEndOfFrame() {
  // The wait lets OnPointerUp finish first, so the board check runs after the placed shape has
  // been released and currentShape is empty.
  co_await Engine::WaitForEndOfFrame{};
  CheckBoardStatus();
}

void GamePlay::ReturnShapeNormal() {
  ShapeInfo* shape = currentShape.get();
  if (!shape) return;
  Engine::Object& o = shape->object();
  Engine::Tweens::Kill(o);
  ResetBlockGrid();
  ScaleBlocks(*shape, 1.0f);
  Engine::Tweens::LocalMove(o, {0, 0, 0}, 0.1f);
  o.localScale = {BlockShapeSpawner::kTrayScale, BlockShapeSpawner::kTrayScale, BlockShapeSpawner::kTrayScale};
  currentShape = nullptr;
  lifted_ = false;
  target_.reset();
  PlayOnce(blockNotPlacedSound);
}

}  // namespace Project::Game
