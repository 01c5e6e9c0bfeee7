#pragma once
// ShapeType: the type of a shape object, shared by all orientations of one figure.
#include "engine/core/component.h"
#include "game/shapes/type_id.h"

namespace Project::Game {

/// Carries the shape's type on every shape object.
class ShapeType : public Engine::Component {
 public:
  TypeID shapeTypeID = TypeID::shape1;  ///< the figure this orientation belongs to
};

}  // namespace Project::Game
