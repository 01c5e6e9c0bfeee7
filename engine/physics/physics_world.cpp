#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/draw_order.h"

namespace Engine {
namespace {
// Frame times arrive as floats: a frame of 1/60 s may read a hair short of a step. This much counts
// as a whole step, and the shortfall is carried as a (tiny) negative remainder.
constexpr double kStepTolerance = 1e-6;

template <class T>
void Erase(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  *it = list.back();  // order is not kept: the probe sorts by draw order
  list.pop_back();
}
}  // namespace

void PhysicsWorld::Install(Runtime& rt) {
  if (installed_) return;
  installed_ = true;
  // Game time, so a time scale of 0 (a paused game) holds the bodies still.
  rt.AddSystem(Phase::PostUpdate, [this, &rt] { Advance(rt.time().deltaTime); });
}

std::vector<Object*> PhysicsWorld::OverlapPointAll(Vec3 worldPoint) const {
  std::vector<Object*> hits;
  for (BoxCollider2D* c : colliders_)
    if (c->ContainsPoint(worldPoint)) hits.push_back(&c->object());
  if (hits.size() > 1)
    std::sort(hits.begin(), hits.end(), [](const Object* a, const Object* b) { return DrawOrder::Above(*a, *b); });
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());  // an object with two colliders counts once
  return hits;
}

Object* PhysicsWorld::OverlapPoint(Vec3 worldPoint) const {
  Object* top = nullptr;
  for (BoxCollider2D* c : colliders_) {
    if (!c->ContainsPoint(worldPoint)) continue;
    Object* o = &c->object();
    if (!top || DrawOrder::Above(*o, *top)) top = o;
  }
  return top;
}

int PhysicsWorld::Advance(double dt) {
  if (!(dt > 0) || !std::isfinite(dt)) return 0;
  pending_ += dt;
  int steps = 0;
  while (pending_ >= kStep - kStepTolerance && steps < kMaxStepsPerFrame) {
    Simulate(static_cast<float>(kStep));
    pending_ -= kStep;
    ++steps;
  }
  if (steps == kMaxStepsPerFrame) pending_ = 0;  // a stall is not caught up later
  return steps;
}

void PhysicsWorld::Simulate(float dt) {
  std::vector<Rigidbody2D*> bodies = bodies_;  // moving an object runs no hooks, but be safe
  for (Rigidbody2D* b : bodies) {
    if (!b->simulated) continue;
    b->velocity.y += kGravity * b->gravityScale * dt;
    Object& o = b->object();
    Vec3 p = o.WorldPosition();
    o.SetWorldPosition({p.x + b->velocity.x * dt, p.y + b->velocity.y * dt, p.z});
  }
}

void PhysicsWorld::Add(BoxCollider2D& c) { colliders_.push_back(&c); }
void PhysicsWorld::Remove(BoxCollider2D& c) { Erase(colliders_, &c); }
void PhysicsWorld::Add(Rigidbody2D& b) { bodies_.push_back(&b); }
void PhysicsWorld::Remove(Rigidbody2D& b) { Erase(bodies_, &b); }

}  // namespace Engine
