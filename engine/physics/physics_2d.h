#pragma once
// Physics2D: the static face of the current runtime's physics world (PhysicsWorld, reached as
// rt.physics()). With no runtime the probes find nothing and the calls do nothing.
#include <vector>

#include "engine/core/math_types.h"
#include "engine/physics/physics_world.h"

namespace Engine {

class BoxCollider2D;
class Object;
class Rigidbody2D;
class Runtime;

/// The current runtime's 2D physics world, by static calls.
class Physics2D {
 public:
  /// Gravity in world units per second squared (scaled per body by gravityScale).
  static constexpr float kGravity = PhysicsWorld::kGravity;

  /// Hooks rt's physics world into its post-update phase: fixed steps of 1/60 s of game time.
  static void Install(Runtime& rt);
  /// The topmost active collider object containing the world point, or null.
  static Object* OverlapPoint(Vec3 worldPoint);
  /// Every active collider object containing the world point, topmost first.
  static std::vector<Object*> OverlapPointAll(Vec3 worldPoint);
  /// Moves every simulated body of the current world by exactly dt seconds.
  static void Simulate(float dt);

  /// Adds a collider to the current world.
  static void Add(BoxCollider2D& c);
  /// Removes a collider from the current world.
  static void Remove(BoxCollider2D& c);
  /// Adds a body to the current world.
  static void Add(Rigidbody2D& b);
  /// Removes a body from the current world.
  static void Remove(Rigidbody2D& b);
};

}  // namespace Engine
