#pragma once
// Rigidbody2D: a body that falls under gravity and can be pushed. Its runtime's physics world moves it
// in fixed steps in the post-update phase; it passes through everything (there are no collisions).
// Velocities are world units per second.
#include "engine/core/component.h"
#include "engine/core/math_types.h"

namespace Engine {

/// A falling, pushable 2D body.
class Rigidbody2D : public Component {
 public:
  Vec2 velocity{};           ///< world units per second
  float gravityScale = 1.0f; ///< multiplies gravity
  float mass = 1.0f;         ///< divides pushes (values below 0.0001 count as 0.0001)
  bool simulated = true;     ///< false: the body stays where it is

  /// Pushes the body once: velocity += force / mass * (1/50), a force held for one physics step.
  void AddForce(Vec2 force);

  /// Joins the physics world.
  void OnEnable() override;
  /// Leaves the physics world and forgets its speed, as a body taken out of the world does.
  void OnDisable() override;
};

}  // namespace Engine
