#pragma once
// ShapeInfo: the record of one live shape in the tray (and of a shape template).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/shapes/shape_block.h"

namespace Project::Game {

/// One shape: catalogue id, tray slot, blocks and looks.
class ShapeInfo : public Engine::Component {
 public:
  std::int32_t ShapeID = 0;                        ///< catalogue id (the entry's BlockID)
  std::int32_t startOffsetX = 0;                   ///< row offset of the first block
  std::int32_t startOffsetY = 0;                   ///< column offset of the first block
  std::int32_t shapeIndex = 0;                     ///< tray slot 0..2
  std::optional<ShapeBlock> firstBlock;            ///< first entry of ShapeBlocks, set on first activation
  Engine::Ref<Engine::Object> shapeList;           ///< parent under which block objects are found
  const Engine::Sprite* blockImage = nullptr;      ///< look while lifted and placeable; placed cells take it
  Engine::Ref<Engine::Image> imageTransform;       ///< touch area; its raycast flag makes it touchable
  const Engine::Sprite* brokenShape = nullptr;     ///< look while lifted and not placeable
  const Engine::Sprite* greyShape = nullptr;       ///< unused
  std::vector<const Engine::Sprite*> originShapes; ///< normal look per tray slot
  std::vector<const Engine::Sprite*> lockShapes;   ///< blocked look per tray slot
  std::vector<ShapeBlock> ShapeBlocks;             ///< the blocks, in tree order
  std::vector<Engine::Ref<Engine::Image>> shapeImageList;  ///< image of each block
  bool canPlace = true;                            ///< fits somewhere on the board
  bool lockShape = false;                          ///< unused
  bool rotateMode = false;                         ///< a tap rotates instead of lifting
  bool rotated = false;                            ///< differs from the slot's shape when rotating began

  /// Rebuilds ShapeBlocks and shapeImageList from the block objects under shapeList.
  void CreateBlockList();
  /// Offsets to 0, then CreateBlockList.
  void InitShapeInfo();
  /// "CanUse": slot look and canPlace; "Can'tUse": blocked look and not canPlace; else nothing.
  void ShapeStatus(const std::string& status);

  void OnCreate() override;
  void OnEnable() override;

 private:
  bool activatedOnce_ = false;
};

}  // namespace Project::Game
