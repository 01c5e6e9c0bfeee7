/*
 * Steps a shape to its next orientation in two stages. CheckTypeofShape turns the shape's type
 * into a group index, then CompareShapeInList finds its id in that group and takes the entry after
 * it. A -1 from the first stage can be passed straight on, since NextInGroup answers it with null.
 */
#include "game/shapes/shape_type_preference.h"

#include "engine/core/object.h"
#include "game/shapes/shape_info.h"
#include "game/shapes/shape_template.h"
#include "game/shapes/shape_type.h"

namespace Project::Game {

int ShapeTypePreference::GroupOf(TypeID type) const {
  for (std::size_t i = 0; i < listTypeData.size(); ++i)
    if (listTypeData[i].typeId == type) return static_cast<int>(i);
  return -1;
}

int ShapeTypePreference::CheckTypeofShape(const Engine::Object* shape) const {
  const ShapeType* type = shape ? shape->GetComponent<ShapeType>() : nullptr;
  return type ? GroupOf(type->shapeTypeID) : -1;
}

int ShapeTypePreference::CheckTypeofShape(const ShapeTemplate* shape) const {
  return shape ? GroupOf(shape->shapeTypeID) : -1;
}

const ShapeTemplate* ShapeTypePreference::NextInGroup(int shapeID, int indexList) const {
  if (indexList < 0 || static_cast<std::size_t>(indexList) >= listTypeData.size()) return nullptr;
  const auto& refs = listTypeData[static_cast<std::size_t>(indexList)].shapeReferences;
  // The modulo wraps the end to the start: in a group of four, index 3 gives (3 + 1) % 4 = 0. A
  // group of one returns its own entry.
  for (std::size_t i = 0; i < refs.size(); ++i)
    if (refs[i] && refs[i]->ShapeID == shapeID) return refs[(i + 1) % refs.size()];
  return nullptr;
}

const ShapeTemplate* ShapeTypePreference::CompareShapeInList(const Engine::Object* shape, int indexList) const {
  const ShapeInfo* info = shape ? shape->GetComponent<ShapeInfo>() : nullptr;
  return info ? NextInGroup(info->ShapeID, indexList) : nullptr;
}

const ShapeTemplate* ShapeTypePreference::CompareShapeInList(const ShapeTemplate* shape, int indexList) const {
  if (!shape) return nullptr;
  const ShapeTemplate* next = NextInGroup(shape->ShapeID, indexList);
  // Null therefore comes back only for a null input, unlike the overload for live objects.
  return next ? next : shape;
}

}  // namespace Project::Game
