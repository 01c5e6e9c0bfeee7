#pragma once
// TypeData: the orientations of one shape type, in turning order (clockwise).
#include <vector>

#include "game/shapes/type_id.h"

namespace Project::Game {

class ShapeTemplate;

/// A rotation group.
struct TypeData {
  TypeID typeId = TypeID::shape1;                     ///< the type of the group
  std::vector<const ShapeTemplate*> shapeReferences;  ///< orientations in turning order
};

}  // namespace Project::Game
