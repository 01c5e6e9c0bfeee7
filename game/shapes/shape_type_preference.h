#pragma once
// ShapeTypePreference: the rotation groups, and the step from one orientation of a shape to the next.
#include <vector>

#include "game/foundation/singleton.h"
#include "game/shapes/type_data.h"

namespace Engine {
class Object;
}

namespace Project::Game {

class ShapeTemplate;

/// Scene singleton holding the rotation groups.
class ShapeTypePreference : public Singleton<ShapeTypePreference> {
 public:
  std::vector<TypeData> listTypeData;       ///< the groups (at most one per type is ever found)
  const ShapeTemplate* shapeOne = nullptr;  ///< kept for completeness; nothing reads it

  /// Index of the first group of the shape's type, or -1 (also for an object without a ShapeType).
  int CheckTypeofShape(const Engine::Object* shape) const;
  /// Index of the first group of the template's type, or -1.
  int CheckTypeofShape(const ShapeTemplate* shape) const;
  /// The orientation after the shape in group indexList (the first after the last); null when the group
  /// does not hold the shape's id, which leaves the shape as it is.
  const ShapeTemplate* CompareShapeInList(const Engine::Object* shape, int indexList) const;
  /// The orientation after the template in group indexList; the template itself when the group lacks it.
  const ShapeTemplate* CompareShapeInList(const ShapeTemplate* shape, int indexList) const;

 private:
  int GroupOf(TypeID type) const;
  const ShapeTemplate* NextInGroup(int shapeID, int indexList) const;
};

}  // namespace Project::Game
