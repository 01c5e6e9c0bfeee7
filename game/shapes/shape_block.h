#pragma once
// ShapeBlock: one block of a live shape with its offset inside the shape.
#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Project::Game {

/// A block of a shape: its object and its row and column offsets.
struct ShapeBlock {
  Engine::Ref<Engine::Object> block;  ///< the block's visual object
  std::int32_t rowID = 0;             ///< row offset inside the shape
  std::int32_t columnID = 0;          ///< column offset inside the shape
};

}  // namespace Project::Game
