/*
 * Turns one catalogue entry into a live shape. Instantiate hands the engine a Prefab whose
 * callback runs Build on the new root, and Build sizes everything from GridSize times the block
 * pitch. The block names written here are what ShapeInfo::CreateBlockList later splits to recover
 * rows and columns, so the two formats must change together.
 */
#include "game/shapes/shape_template.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/shapes/shape_info.h"
#include "game/shapes/shape_type.h"

namespace Project::Game {

std::string ShapeTemplate::ObjectName() const { return "Shape-" + std::to_string(ShapeID); }

Engine::Vec2 ShapeTemplate::GridSize() const {
  if (blocks.empty()) return {0, 0};
  // Measures the span rather than the largest offset, because offsets need not start at 0: columns
  // 1 to 3 give 3 - 1 + 1 = 3.
  auto [minR, maxR] =
      std::minmax_element(blocks.begin(), blocks.end(), [](Offset a, Offset b) { return a.rowID < b.rowID; });
  auto [minC, maxC] =
      std::minmax_element(blocks.begin(), blocks.end(), [](Offset a, Offset b) { return a.columnID < b.columnID; });
  return {static_cast<float>(maxC->columnID - minC->columnID + 1), static_cast<float>(maxR->rowID - minR->rowID + 1)};
}

Engine::Vec2 ShapeTemplate::CanvasSize() const {
  Engine::Vec2 grid = GridSize();
  return {grid.x * kBlockPitch, grid.y * kBlockPitch};
}

Engine::Prefab ShapeTemplate::Prefab() const {
  // The lambda captures a copy of the whole template, so the prefab does not depend on this
  // object's lifetime; the sprites stay shared by pointer.
  return Engine::Prefab{ObjectName(), [data = *this](Engine::Object& root) { data.Build(root); }};
}

Engine::Object& ShapeTemplate::Instantiate(Engine::Object* parent) const {
  return Engine::Instantiate(Prefab(), parent);
}

void ShapeTemplate::StoreStartOffsets() {
  // X takes the row and Y the column, the same pairing ShapeInfo::OnEnable uses when it overwrites
  // them on first activation.
  startOffsetX = blocks.empty() ? 0 : blocks.front().rowID;
  startOffsetY = blocks.empty() ? 0 : blocks.front().columnID;
}

void ShapeTemplate::Build(Engine::Object& root) const {
  const Engine::Vec2 size = CanvasSize();
  root.sizeDelta = size;

  // The fields are set here, before the creation hooks run, as on a loaded template.
  auto& info = root.AddComponent<ShapeInfo>();
  info.ShapeID = ShapeID;
  info.startOffsetX = startOffsetX;
  info.startOffsetY = startOffsetY;
  info.blockImage = blockImage;
  info.brokenShape = brokenShape;
  info.greyShape = greyShape;
  info.originShapes = originShapes;
  info.lockShapes = lockShapes;
  root.AddComponent<ShapeType>().shapeTypeID = shapeTypeID;

  // The touch area: invisible but hit by the pointer, over the whole shape.
  auto& touch = root.AddComponent<Engine::Image>();
  touch.color = {1, 1, 1, 0};
  touch.raycastTarget = true;
  info.imageTransform = &touch;

  Engine::Object& holder = root.AddChild("shapeList");
  holder.sizeDelta = size;
  info.shapeList = &holder;

  int minRow = 0, minCol = 0;
  if (!blocks.empty()) {
    minRow =
        std::min_element(blocks.begin(), blocks.end(), [](Offset a, Offset b) { return a.rowID < b.rowID; })->rowID;
    minCol = std::min_element(blocks.begin(), blocks.end(), [](Offset a, Offset b) {
               return a.columnID < b.columnID;
             })->columnID;
  }
  // Centres the shifted offsets: three columns land at x = -102, 0 and 102, two at -51 and 51.
  const Engine::Vec2 grid = GridSize();
  for (const Offset& b : blocks) {
    // The name keeps the raw offsets, not those shifted by minRow and minCol, so the parsed blocks
    // match the template's data.
    Engine::Object& block = holder.AddChild("Block-" + std::to_string(b.rowID) + "-" + std::to_string(b.columnID));
    block.sizeDelta = {kBlockSize, kBlockSize};
    // Centred on the root, rows going down.
    block.localPosition = {(static_cast<float>(b.columnID - minCol) - (grid.x - 1) / 2) * kBlockPitch,
                           ((grid.y - 1) / 2 - static_cast<float>(b.rowID - minRow)) * kBlockPitch, 0};
    auto& image = block.AddComponent<Engine::Image>();
    // Starts with the first slot's look; ShapeInfo::ShapeStatus later sets the one for shapeIndex.
    image.sprite = originShapes.empty() ? nullptr : originShapes.front();
    image.raycastTarget = false;  // the root's touch area takes the touches
  }
}

}  // namespace Project::Game
