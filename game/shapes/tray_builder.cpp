/*
 * Creates the tray with its spawner and slots, and on a separate call passes the catalogue's
 * rotation data to the two scene singletons. Build fills the spawner's catalogue lists and slot
 * references under one construction scope.
 */
#include "game/shapes/tray_builder.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/rotate_shape_controller.h"
#include "game/shapes/shape_catalogue.h"
#include "game/shapes/shape_type_preference.h"

namespace Project::Game {

BlockShapeSpawner& TrayBuilder::Build(Engine::Object& parent, const ShapeCatalogue& catalogue) {
  // The spawner's lists are in place before its creation hook picks the start list.
  Engine::ConstructionScope scope(*Engine::Runtime::Current());
  Engine::Object& tray = parent.AddChild("Tray");
  // With three slots the tray is 3 * 360 = 1080 units wide.
  tray.sizeDelta = {kSlotSpacing * BlockShapeSpawner::kSlotCount, kSlotSize};
  auto& spawner = tray.AddComponent<BlockShapeSpawner>();
  spawner.UseCatalogue(catalogue);
  for (int i = 0; i < BlockShapeSpawner::kSlotCount; ++i) {
    Engine::Object& slot = tray.AddChild("ShapeContainer" + std::to_string(i));
    slot.sizeDelta = {kSlotSize, kSlotSize};
    // Subtracting 1 centres the row: i = 0, 1, 2 gives x = -360, 0, 360. The 1.0f fits a count of
    // three and has to change with kSlotCount.
    slot.localPosition = {(static_cast<float>(i) - 1.0f) * kSlotSpacing, 0, 0};
    slot.localScale = {kSlotScale, kSlotScale, 1};
    spawner.ShapeContainers[static_cast<std::size_t>(i)] = &slot;
  }
  return spawner;
}

void TrayBuilder::WireShapeManagers(const ShapeCatalogue& catalogue) {
  ShapeTypePreference::Checked().listTypeData = catalogue.listTypeData();
  RotateShapeController::Checked().UseCatalogue(catalogue);
}

}  // namespace Project::Game
