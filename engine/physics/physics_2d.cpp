/*
 * Forwards static physics calls to the current runtime's world, looked up afresh on each call, so
 * no state is kept here.
 */
#include "engine/physics/physics_2d.h"

#include "engine/core/runtime.h"

namespace Engine {
namespace {
PhysicsWorld* World() {
  Runtime* rt = Runtime::Current();
  return rt ? &rt->physics() : nullptr;
}
}  // namespace

// Uses the runtime passed in, which need not be the current one.
void Physics2D::Install(Runtime& rt) { rt.physics().Install(rt); }

Object* Physics2D::OverlapPoint(Vec3 worldPoint) {
  PhysicsWorld* w = World();
  return w ? w->OverlapPoint(worldPoint) : nullptr;
}

std::vector<Object*> Physics2D::OverlapPointAll(Vec3 worldPoint) {
  PhysicsWorld* w = World();
  return w ? w->OverlapPointAll(worldPoint) : std::vector<Object*>{};
}

void Physics2D::Simulate(float dt) {
  if (PhysicsWorld* w = World()) w->Simulate(dt);
}

void Physics2D::Add(BoxCollider2D& c) {
  if (PhysicsWorld* w = World()) w->Add(c);
}
// Must run under the same current runtime as the matching Add, since only that world's list is
// searched.
void Physics2D::Remove(BoxCollider2D& c) {
  if (PhysicsWorld* w = World()) w->Remove(c);
}
void Physics2D::Add(Rigidbody2D& b) {
  if (PhysicsWorld* w = World()) w->Add(b);
}
void Physics2D::Remove(Rigidbody2D& b) {
  if (PhysicsWorld* w = World()) w->Remove(b);
}

}  // namespace Engine
