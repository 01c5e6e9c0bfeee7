#include "game/shapes/rotate_shape_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/erase_block_controller.h"
#include "game/shapes/shape_catalogue.h"
#include "game/shapes/shape_info.h"

namespace Project::Game {
namespace {
Engine::Routine AfterGameSeconds(double seconds, std::function<void()> action) {
  co_await Engine::WaitForSeconds{seconds};
  action();
}
}  // namespace

void RotateShapeController::UseCatalogue(const ShapeCatalogue& catalogue) {
  nonRotateShapeID = catalogue.nonRotateShapeID();
}

bool RotateShapeController::NeverTurns(std::int32_t id) const {
  return std::find(nonRotateShapeID.begin(), nonRotateShapeID.end(), id) != nonRotateShapeID.end();
}

void RotateShapeController::AddOriginalShape() {
  BlockShapeSpawner* spawner = BlockShapeSpawner::Instance();
  for (int i = 0; i < 3; ++i) {
    const ShapeInfo* shape = spawner ? spawner->ShapeInSlot(i) : nullptr;
    rotateShapeID[static_cast<std::size_t>(i)] = shape ? shape->ShapeID : -1;
  }
}

std::vector<int> RotateShapeController::CheckShape() {
  std::vector<int> slots;
  BlockShapeSpawner* spawner = BlockShapeSpawner::Instance();
  if (!spawner) return slots;
  for (ShapeInfo* shape : spawner->TrayShapes()) {
    shape->rotateMode = !NeverTurns(shape->ShapeID);
    if (shape->rotateMode) slots.push_back(shape->shapeIndex);
  }
  return slots;
}

void RotateShapeController::RecheckRotate() {
  passShape = CheckShape();
  for (int slot : passShape)
    if (slot >= 0 && slot < 3)
      if (Engine::Object* icon = rotateObject[static_cast<std::size_t>(slot)].get()) icon->SetActive(true);
}

void RotateShapeController::TurnOffRotateShape(bool active, int index) {
  if (index < 0 || index >= 3) return;
  if (Engine::Object* icon = rotateObject[static_cast<std::size_t>(index)].get()) icon->SetActive(active);
  rotateShapeID[static_cast<std::size_t>(index)] = -1;
}

void RotateShapeController::CheckContinueRotate() {
  // The coin test (a balance below the price switches the prop off) comes with the coin wallet.
  BlockShapeSpawner* spawner = BlockShapeSpawner::Instance();
  if (!spawner) return;
  std::vector<ShapeInfo*> squares;
  bool first = true;
  for (int i = 0; i < 3; ++i) {
    ShapeInfo* shape = spawner->ShapeInSlot(i);
    if (!shape) continue;
    if (first && !NeverTurns(shape->ShapeID)) return;  // a turnable shape leads: the prop stays on
    first = false;
    if (NeverTurns(shape->ShapeID)) squares.push_back(shape);
  }
  if (std::any_of(squares.begin(), squares.end(), [](const ShapeInfo* s) { return s->canPlace; })) return;
  // Only squares that fit nowhere are left: switch the prop off and keep the shapes.
  EraseBlockController::Instance()->AllEraseImageCheck(true);
  for (int i = 0; i < 3; ++i) TurnOffRotateShape(false, i);
  rotatedMode = false;
  StartRoutine(AfterGameSeconds(0.1, [] {
    if (BlockShapeSpawner* s = BlockShapeSpawner::Instance()) s->CheckOnBoardShapeStatus();
  }));
}

void RotateShapeController::RotateShape(ShapeInfo* shape) {
  if (shape) Engine::LogInfo("Rotate prop: turning shape " + std::to_string(shape->ShapeID) + " is not available yet");
}

void RotateShapeController::ReduceCoinRotate() { Engine::LogInfo("Rotate prop: no coins charged yet"); }

}  // namespace Project::Game
