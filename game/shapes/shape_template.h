#pragma once
// ShapeTemplate: the catalogue data of one shape template, and the object template (Prefab) that builds
// a live shape from it. The live object is a root with ShapeInfo, ShapeType and a transparent touch-area
// Image covering the shape, a child "shapeList", and under it one child per block named "Block-<row>-<col>"
// with an Image, laid out on a grid centred on the root.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math_types.h"
#include "engine/core/prefab.h"
#include "engine/render/sprite.h"
#include "game/shapes/type_id.h"

namespace Engine {
class Object;
}

namespace Project::Game {

/// One shape template of the catalogue.
class ShapeTemplate {
 public:
  /// A block's row and column offset inside the shape (row 0 = top).
  struct Offset {
    std::int32_t rowID = 0;     ///< row offset, down
    std::int32_t columnID = 0;  ///< column offset, right
    friend bool operator==(Offset, Offset) = default;
  };

  static constexpr float kBlockSize = 96.0f;    ///< side of a block image in canvas units
  static constexpr float kBlockPitch = 102.0f;  ///< distance between neighbouring block centres

  std::int32_t ShapeID = 0;                         ///< catalogue id (the entries' BlockID)
  TypeID shapeTypeID = TypeID::shape1;              ///< the figure this orientation belongs to
  std::vector<Offset> blocks;                       ///< the blocks; the first lies in the top row
  std::int32_t startOffsetX = 0;                    ///< stored row offset of the first block
  std::int32_t startOffsetY = 0;                    ///< stored column offset of the first block
  const Engine::Sprite* blockImage = nullptr;       ///< lifted, placeable look; placed cells take it
  const Engine::Sprite* brokenShape = nullptr;      ///< lifted look when it fits nowhere
  const Engine::Sprite* greyShape = nullptr;        ///< kept for completeness; nothing shows it
  std::vector<const Engine::Sprite*> originShapes;  ///< normal look per tray slot
  std::vector<const Engine::Sprite*> lockShapes;    ///< blocked look per tray slot

  /// Name of the live object ("Shape-12").
  std::string ObjectName() const;
  /// Number of rows and columns the blocks span (x = columns, y = rows).
  Engine::Vec2 GridSize() const;
  /// Canvas size of the whole shape.
  Engine::Vec2 CanvasSize() const;
  /// The object template that builds a live copy (it holds its own copy of this data).
  Engine::Prefab Prefab() const;
  /// Builds a live copy under parent (null: a root of the active scene).
  Engine::Object& Instantiate(Engine::Object* parent) const;
  /// Sets the stored start offsets from the first block (0, 0 when there is none).
  void StoreStartOffsets();

 private:
  void Build(Engine::Object& root) const;
};

}  // namespace Project::Game
