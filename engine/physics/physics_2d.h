#pragma once
// Physics2D: the 2D physics world: the point probe over box colliders and the motion of rigid bodies.
// Colliders and bodies join it while they are enabled and active. When several colliders hold a point,
// the one drawn on top wins (the UI draw order, see DrawOrder), so the probe agrees with what is seen.
#include <vector>

#include "engine/core/math_types.h"

namespace Engine {

class BoxCollider2D;
class Object;
class Rigidbody2D;
class Runtime;

/// The 2D physics world (an explicit singleton).
class Physics2D {
 public:
  /// Gravity in world units per second squared (scaled per body by gravityScale).
  static constexpr float kGravity = -9.81f;

  /// Hooks body motion into the runtime's post-update phase (replacing an earlier installation).
  static void Install(Runtime& rt);
  /// The topmost active collider object containing the world point, or null.
  static Object* OverlapPoint(Vec3 worldPoint);
  /// Every active collider object containing the world point, topmost first.
  static std::vector<Object*> OverlapPointAll(Vec3 worldPoint);
  /// Moves every simulated body by dt seconds (the installed system calls it with Time::deltaTime).
  static void Simulate(float dt);

  /// Adds a collider to the world (its enable hook calls this).
  static void Add(BoxCollider2D& c);
  /// Removes a collider (its disable hook calls this).
  static void Remove(BoxCollider2D& c);
  /// Adds a body to the world.
  static void Add(Rigidbody2D& b);
  /// Removes a body.
  static void Remove(Rigidbody2D& b);
};

}  // namespace Engine
