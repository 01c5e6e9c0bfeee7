// GamePlay: the pointer over the play area, the drag preview and placing a shape.
#include <algorithm>

#include "engine/core/canvas_space.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/physics/physics_2d.h"
#include "game/board/game_play.h"
#include "game/screens/audio_manager.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/erase_block_controller.h"
#include "game/shapes/rotate_shape_controller.h"
#include "game/shapes/shape_info.h"

namespace Project::Game {
namespace {
constexpr float kLift = 2.0f;           // world units between the finger and the held shape
constexpr float kClampX = 2.8f;         // the held shape's x stays within this, so it stays on screen
constexpr float kLiftedScale = 1.5f;    // the held shape's scale
constexpr float kLiftedBlock = 0.9f;    // its blocks' scale, leaving a gap between them
constexpr float kHoldSeconds = 0.5f;    // a rotate-mode shape lifts after this long a press
constexpr float kFollowSeconds = 0.02f; // each drag step's move
constexpr const char* kIgnoredByProbe = "Shape-4-Temp";

Engine::Vec3 FingerWorld(Engine::Vec2 screen) { return Engine::CanvasSpace::ScreenToWorld(screen); }

void PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip) { AudioManager::Instance()->PlayOnShot(clip); }

void ScaleBlocks(ShapeInfo& shape, float scale) {
  for (const ShapeBlock& b : shape.ShapeBlocks)
    if (Engine::Object* o = b.block.get()) o->localScale = {scale, scale, scale};
}

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

bool HasRef(const std::vector<Engine::Ref<Block>>& list, const Block* cell) {
  return std::any_of(list.begin(), list.end(), [cell](const Engine::Ref<Block>& r) { return r.get() == cell; });
}
}  // namespace

Engine::Object* GamePlay::AnchorBlock() const {
  const ShapeInfo* shape = currentShape.get();
  if (!shape) return nullptr;
  if (shape->firstBlock && shape->firstBlock->block) return shape->firstBlock->block.get();
  return shape->ShapeBlocks.empty() ? nullptr : shape->ShapeBlocks.front().block.get();
}

void GamePlay::MoveShapeTo(Engine::Vec3 world, float seconds) {
  ShapeInfo* shape = currentShape.get();
  if (!shape) return;
  Engine::Tweens::Kill(shape->object());
  Engine::Tweens::Move(shape->object(), world, seconds);
}

void GamePlay::OnPointerDown(Engine::PointerEventData& data) {
  if (currentShape || !TakesMoves()) return;
  pressPos = data.pressPosition;
  ResetBlockGrid();
  Engine::Object* under = data.pointerEnter.get();
  ShapeInfo* shape = under ? under->GetComponent<ShapeInfo>() : nullptr;
  if (!shape || under->ChildCount() == 0) return;
  currentShape = shape;
  Engine::Tweens::Kill(shape->object());
  if (shape->rotateMode) {
    holdingHand = true;
    return;
  }
  if (shape->canPlace)
    ShapeUp();
  else
    EraseBlockController::Instance()->DestructShape(shape->shapeIndex);
}

void GamePlay::OnUpdate() {
  if (!holdingHand) return;
  hold_Duration += Engine::Time::deltaTime();
  if (hold_Duration >= kHoldSeconds && currentShape) {
    holdingHand = false;
    hold_Duration = 0;
    ShapeUp();
  }
}

void GamePlay::ShapeUp() {
  ShapeInfo* shape = currentShape.get();
  if (!shape || !shape->canPlace) return;
  PlayOnce(touchShape);
  Engine::Vec3 target = FingerWorld(pressPos) + Engine::Vec3{0, kLift, 0};
  target.z = 0;
  Engine::Object& o = shape->object();
  Engine::Tweens::Kill(o);
  Engine::Tweens::LocalMove(o, {0, 0, 0}, 0.01f);
  o.localScale = {kLiftedScale, kLiftedScale, kLiftedScale};
  ScaleBlocks(*shape, kLiftedBlock);
  Engine::Ref<ShapeInfo> lifted(shape);
  Engine::Tweens::Move(o, target, 0.15f).OnComplete([lifted] {
    if (ShapeInfo* s = lifted.get()) BlockShapeSpawner::Instance()->SetImageBlock(s);
  });
  pressPos = {0, 0};
}

void GamePlay::OnBeginDrag(Engine::PointerEventData& data) {
  ShapeInfo* shape = currentShape.get();
  if (!shape || !shape->canPlace) return;
  if (shape->rotateMode) {
    holdingHand = false;
    hold_Duration = 0;
    ShapeUp();
    return;
  }
  const Engine::Vec3 finger = FingerWorld(data.position);
  MoveShapeTo({finger.x, finger.y, shape->object().localPosition.z}, kFollowSeconds);
}

void GamePlay::OnDrag(Engine::PointerEventData& data) {
  ShapeInfo* shape = currentShape.get();
  if (!shape || !shape->canPlace) return;
  pressPos = data.position;
  const Engine::Vec3 finger = FingerWorld(data.position);
  MoveShapeTo({std::clamp(finger.x, -kClampX, kClampX), finger.y + kLift, 0}, kFollowSeconds);
  // The probe reads where the anchor is now, so the preview trails the finger by one move.
  Engine::Object* anchor = AnchorBlock();
  Engine::Object* hit = anchor ? Engine::Physics2D::OverlapPoint(anchor->WorldPosition()) : nullptr;
  if (!hit) {
    ResetBlockGrid();
    StopHighlighting();
    return;
  }
  if (hit->name() == kIgnoredByProbe) return;
  if (hittingBlock.get() == hit) return;
  hittingBlock = hit;
  if (isPlayed)
    CanPlaceShape(hit);
  else
    CanPlaceShapeTutorial(hit);
}

bool GamePlay::CanPlaceShape(Engine::Object* hitCell) {
  Block* cell = hitCell ? hitCell->GetComponent<Block>() : nullptr;
  StopHighlighting();
  ShapeInfo* shape = currentShape.get();
  if (!cell || !shape || cell->isFilled) return false;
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

bool GamePlay::CanPlaceShapeTutorial(Engine::Object* hitCell) { return CanPlaceShape(hitCell); }

void GamePlay::SetHighLightImage() {
  const ShapeInfo* shape = currentShape.get();
  for (const auto& ref : highlightingBlocks)
    if (Block* cell = ref.get()) {
      cell->SetHighlightImage(shape ? shape->blockImage : nullptr);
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
  previewShown_ = false;
  hittingBlock = nullptr;
  highlightingBlocks.clear();
  ResetBlockGrid();
  ResetCurrentShape();
}

void GamePlay::ResetBlockGrid() {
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
  for (std::int32_t r : rowIds)
    if (auto line = GetEntireRow(r)) rows.push_back(std::move(*line));
  for (std::int32_t c : columnIds)
    if (auto line = GetEntireColumn(c)) columns.push_back(std::move(*line));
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
  for (const auto& image : shape->shapeImageList) {
    if (!image) continue;
    Engine::Object* hit = Engine::Physics2D::OverlapPoint(image->object().WorldPosition());
    const Block* cell = hit ? hit->GetComponent<Block>() : nullptr;
    if (!cell) continue;
    const bool onRow = std::find(rowIds.begin(), rowIds.end(), cell->rowID) != rowIds.end();
    const bool onColumn = std::find(columnIds.begin(), columnIds.end(), cell->columnID) != columnIds.end();
    if (onRow || onColumn) image->sprite = shape->brokenShape;
  }
}

void GamePlay::ChangeBlockWithCondition(const std::vector<Line>& lines) {
  for (const Line& line : lines)
    for (Block* cell : line) {
      if (cell->blockImage) cell->blockImage->sprite = cell->brokenBlock;
      if (!HasRef(_tempBrokeBlock, cell)) _tempBrokeBlock.emplace_back(cell);
    }
}

void GamePlay::OnPointerUp(Engine::PointerEventData& data) {
  ShapeInfo* shape = currentShape.get();
  if (!shape) return;
  hold_Duration = 0;
  holdingHand = false;
  if (pressPos == data.pressPosition && shape->rotateMode) RotateShapeController::Instance()->RotateShape(shape);
  if (highlightingBlocks.empty()) {
    ReturnShapeNormal();
    BlockShapeSpawner::Instance()->FillShapeContainer();
    return;
  }
  SetImageToPlacingBlocks();
  RotateShapeController* rotate = RotateShapeController::Instance();
  if (shape->rotated) rotate->ReduceCoinRotate();
  rotate->TurnOffRotateShape(false, shape->shapeIndex);
  Engine::Tweens::Kill(shape->object());
  shape->object().Destroy();
  currentShape = nullptr;
}

void GamePlay::SetImageToPlacingBlocks() {
  const ShapeInfo* shape = currentShape.get();
  for (const auto& ref : highlightingBlocks)
    if (Block* cell = ref.get()) cell->SetBlockImage(shape ? shape->blockImage : nullptr, shape ? shape->ShapeID : -1);
  previewShown_ = false;  // the cells are placed now
  PlayOnce(blockPlaceSound);
  StartRoutine(CheckAtEndOfFrame());
}

Engine::Routine GamePlay::CheckAtEndOfFrame() {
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
  PlayOnce(blockNotPlacedSound);
}

}  // namespace Project::Game
