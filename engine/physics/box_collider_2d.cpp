#include "engine/physics/box_collider_2d.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"

namespace Engine {

namespace {
// The box in canvas units: its centre (centre origin, y up) and its scaled size.
struct CanvasBox {
  Vec2 centre;
  Vec2 size;
};

CanvasBox BoxOf(const BoxCollider2D& c) {
  const Object& o = c.object();
  Vec2 rect = o.Size();
  Vec2 s{c.size.x != 0 ? c.size.x : rect.x, c.size.y != 0 ? c.size.y : rect.y};
  Vec2 scale = o.LossyScale();
  return {o.CanvasTransform().Apply(c.offset), {std::fabs(s.x * scale.x), std::fabs(s.y * scale.y)}};
}
}  // namespace

Vec3 BoxCollider2D::WorldCenter() const {
  const float k = runtime().config().UnitsPerWorld();
  Vec2 c = BoxOf(*this).centre;
  return {c.x / k, c.y / k, object().localPosition.z};
}

Vec2 BoxCollider2D::WorldSize() const {
  const float k = runtime().config().UnitsPerWorld();
  Vec2 s = BoxOf(*this).size;
  return {s.x / k, s.y / k};
}

// Compared in canvas units: one multiplication of the point instead of dividing the box.
bool BoxCollider2D::ContainsPoint(Vec3 p) const {
  const float k = runtime().config().UnitsPerWorld();
  const CanvasBox box = BoxOf(*this);
  return std::fabs(p.x * k - box.centre.x) <= box.size.x / 2 && std::fabs(p.y * k - box.centre.y) <= box.size.y / 2;
}

void BoxCollider2D::OnEnable() { runtime().physics().Add(*this); }

void BoxCollider2D::OnDisable() { runtime().physics().Remove(*this); }

}  // namespace Engine
