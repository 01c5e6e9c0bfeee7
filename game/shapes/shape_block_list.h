#pragma once
// ShapeBlockList: a named catalogue list of weighted shapes. The spawner switches between lists by name.
#include <cstdint>
#include <string>
#include <vector>

#include "game/shapes/shape_block_spawn.h"

namespace Project::Game {

/// A named list of weighted shape entries.
class ShapeBlockList {
 public:
  std::string name;                          ///< the list's name; lists are told apart by it
  std::vector<ShapeBlockSpawn> ShapeBlocks;  ///< the entries, in list order

  /// The first entry with that id, or null.
  const ShapeBlockSpawn* Find(std::int32_t blockID) const;
  /// Sum of the weights (the size of one full draw pool at one ticket per weight).
  std::int64_t TotalWeight() const;
};

}  // namespace Project::Game
