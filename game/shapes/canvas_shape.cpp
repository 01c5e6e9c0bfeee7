/*
 * Collects the objects that could draw over an overlay, disables one canvas under each, and
 * remembers exactly those canvases so that closing switches on the same ones. The list lives from
 * OnEnable to OnDisable.
 */
#include "game/shapes/canvas_shape.h"

#include "engine/core/object.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/erase_block_controller.h"

namespace Project::Game {
namespace {
Engine::Canvas* FirstCanvas(Engine::Object* o) { return o ? o->GetComponentInChildren<Engine::Canvas>(true) : nullptr; }
}  // namespace

void CanvasShape::OnEnable() {
  switchedOff_.clear();
  std::vector<Engine::Object*> holders;
  BlockShapeSpawner* spawner = BlockShapeSpawner::Instance();
  for (int i = 0; spawner && i < BlockShapeSpawner::kSlotCount; ++i)
    if (spawner->ShapeInSlot(i)) holders.push_back(spawner->ShapeContainers[static_cast<std::size_t>(i)].get());
  for (Engine::Object* marker : EraseBlockController::Checked().GetTransformButton()) holders.push_back(marker);
  for (Engine::Object* holder : holders)
    if (Engine::Canvas* canvas = FirstCanvas(holder)) {
      canvas->SetEnabled(false);
      switchedOff_.emplace_back(canvas);
    }
}

void CanvasShape::OnDisable() {
  // The list holds Refs, so a canvas destroyed while the overlay was up is skipped.
  for (auto& canvas : switchedOff_)
    if (canvas) canvas->SetEnabled(true);
  switchedOff_.clear();
}

}  // namespace Project::Game
