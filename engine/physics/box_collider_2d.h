#pragma once
// BoxCollider2D: an axis-aligned hit box for the physics point probe. Its box follows the object's
// position and scale (rotation is ignored). While enabled and active it is known to its runtime's physics world.
#include "engine/core/component.h"
#include "engine/core/math_types.h"

namespace Engine {

/// A 2D box that the point probe can hit.
class BoxCollider2D : public Component {
 public:
  Vec2 size{};             ///< box size in canvas units before scaling; 0 on an axis = the object's rectangle
  Vec2 offset{};           ///< box centre relative to the object's centre, canvas units before scaling
  bool isTrigger = false;  ///< carried for the game; the point probe hits triggers too

  /// Centre of the box in world units.
  Vec3 WorldCenter() const;
  /// Size of the box in world units, after the object's scale.
  Vec2 WorldSize() const;
  /// True when the world point lies inside the box (edges included; z ignored).
  bool ContainsPoint(Vec3 worldPoint) const;

  /// Joins the physics world.
  void OnEnable() override;
  /// Leaves the physics world.
  void OnDisable() override;
};

}  // namespace Engine
