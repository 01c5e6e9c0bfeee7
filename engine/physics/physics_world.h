#pragma once
// PhysicsWorld: one runtime's box colliders and rigid bodies, the point probe over the colliders and
// the motion of the bodies. Bodies move in fixed steps of kStep seconds of game time, however long the
// frames are: an accumulator keeps the time not yet stepped, so a window run with uneven frames and a
// headless run of 1/60 s frames move the same body to the same place. When several colliders hold a
// point, the one drawn on top wins (the UI draw order, see DrawOrder), so the probe agrees with what
// is seen. Colliders and bodies join while they are enabled and active.
#include <vector>

#include "engine/core/math_types.h"

namespace Engine {

class BoxCollider2D;
class Object;
class Rigidbody2D;
class Runtime;

/// The 2D physics world of one runtime.
class PhysicsWorld {
 public:
  /// Gravity in world units per second squared (scaled per body by gravityScale).
  static constexpr float kGravity = -9.81f;
  /// Seconds of game time one physics step covers.
  static constexpr double kStep = 1.0 / 60.0;
  /// Steps one frame may take at most; time beyond them is dropped, so a stall leaves no debt.
  static constexpr int kMaxStepsPerFrame = 8;

  PhysicsWorld() = default;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Hooks the fixed steps into rt's post-update phase (once; later calls do nothing). rt must own this world.
  void Install(Runtime& rt);
  /// The topmost active collider object containing the world point, or null.
  Object* OverlapPoint(Vec3 worldPoint) const;
  /// Every active collider object containing the world point, topmost first.
  std::vector<Object*> OverlapPointAll(Vec3 worldPoint) const;
  /// Adds dt seconds of game time and runs the whole fixed steps now due; returns how many ran.
  int Advance(double dt);
  /// Moves every simulated body by exactly dt seconds.
  void Simulate(float dt);

  /// Adds a collider (its enable hook calls this).
  void Add(BoxCollider2D& c);
  /// Removes a collider (its disable hook calls this).
  void Remove(BoxCollider2D& c);
  /// Adds a body.
  void Add(Rigidbody2D& b);
  /// Removes a body.
  void Remove(Rigidbody2D& b);

 private:
  // Members join in their enable hook and leave in their disable hook, which also runs when they are
  // destroyed, so the lists never hold anything that is gone.
  std::vector<BoxCollider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  double pending_ = 0;  // game time not yet stepped
  bool installed_ = false;
};

}  // namespace Engine
