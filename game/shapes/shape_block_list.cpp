/*
 * Answers lookups by shape id and adds up the draw weights, each in one pass over the entries.
 */
#include "game/shapes/shape_block_list.h"

namespace Project::Game {

const ShapeBlockSpawn* ShapeBlockList::Find(std::int32_t blockID) const {
  // The pointer leads into the vector, so it must not be kept while entries are added.
  for (const ShapeBlockSpawn& entry : ShapeBlocks)
    if (entry.BlockID == blockID) return &entry;
  return nullptr;
}

std::int64_t ShapeBlockList::TotalWeight() const {
  // Kept in 64 bits, as many 32-bit weights can add up past the 32-bit range.
  std::int64_t total = 0;
  for (const ShapeBlockSpawn& entry : ShapeBlocks)
    if (entry.spawnProbability > 0) total += entry.spawnProbability;
  return total;
}

}  // namespace Project::Game
