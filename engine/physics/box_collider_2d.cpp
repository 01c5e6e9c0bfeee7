#include "engine/physics/box_collider_2d.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"

namespace Engine {

Vec3 BoxCollider2D::WorldCenter() const {
  Vec2 c = object().CanvasTransform().Apply(offset);
  const float k = runtime().config().UnitsPerWorld();
  return {c.x / k, c.y / k, object().localPosition.z};
}

Vec2 BoxCollider2D::WorldSize() const {
  Vec2 rect = object().Size();
  Vec2 s{size.x != 0 ? size.x : rect.x, size.y != 0 ? size.y : rect.y};
  Vec2 scale = object().LossyScale();
  const float k = runtime().config().UnitsPerWorld();
  return {std::fabs(s.x * scale.x) / k, std::fabs(s.y * scale.y) / k};
}

bool BoxCollider2D::ContainsPoint(Vec3 p) const {
  Vec3 c = WorldCenter();
  Vec2 s = WorldSize();
  return std::fabs(p.x - c.x) <= s.x / 2 && std::fabs(p.y - c.y) <= s.y / 2;
}

void BoxCollider2D::OnEnable() { runtime().physics().Add(*this); }

void BoxCollider2D::OnDisable() { runtime().physics().Remove(*this); }

}  // namespace Engine
