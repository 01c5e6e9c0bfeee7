#pragma once
// ShapeBlockSpawn: one entry of a catalogue list: a shape id, its template and its weight in the draw.
#include <cstdint>

namespace Project::Game {

class ShapeTemplate;

/// One weighted entry of a catalogue list.
struct ShapeBlockSpawn {
  std::int32_t BlockID = 0;                   ///< shape id; the template's ShapeID is the same
  const ShapeTemplate* shapeBlock = nullptr;  ///< the template to copy
  std::int32_t spawnProbability = 0;          ///< tickets in the draw pool; 0 = never drawn from the pool
};

}  // namespace Project::Game
