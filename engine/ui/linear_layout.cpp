#include "engine/ui/linear_layout.h"

#include "engine/core/object.h"

namespace Engine {
namespace {
float Along(const Object& child, bool vertical) { return vertical ? child.sizeDelta.y : child.sizeDelta.x; }
}  // namespace

float LinearLayout::Extent() const {
  float total = 0;
  int count = 0;
  for (std::size_t i = 0; i < object().ChildCount(); ++i) {
    const Object* child = object().Child(i);
    if (!child->activeSelf()) continue;
    total += Along(*child, vertical);
    ++count;
  }
  return count > 0 ? total + spacing * static_cast<float>(count - 1) : 0;
}

void LinearLayout::Layout() {
  // Start at one end of the centred run and walk to the other; y runs up, so a column starts at the top.
  float cursor = Extent() / 2;
  for (std::size_t i = 0; i < object().ChildCount(); ++i) {
    Object* child = object().Child(i);
    if (!child->activeSelf()) continue;
    const float size = Along(*child, vertical);
    const float centre = cursor - size / 2;
    if (vertical)
      child->localPosition = {child->localPosition.x, centre, child->localPosition.z};
    else
      child->localPosition = {-centre, child->localPosition.y, child->localPosition.z};
    cursor -= size + spacing;
  }
}

}  // namespace Engine
