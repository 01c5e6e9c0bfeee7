#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/draw_order.h"

namespace Engine {
namespace {
// Members join in their enable hook and leave in their disable hook, which also runs when they are
// destroyed, so the lists never hold anything that is gone.
struct World {
  std::vector<BoxCollider2D*> colliders;
  std::vector<Rigidbody2D*> bodies;
  std::uint64_t generation = 0;
};

World& TheWorld() {
  static World world;
  return world;
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  *it = list.back();  // order is not kept: the probe sorts by draw order
  list.pop_back();
}
}  // namespace

void Physics2D::Install(Runtime& rt) {
  std::uint64_t generation = ++TheWorld().generation;
  rt.AddSystem(Phase::PostUpdate, [generation] {
    if (TheWorld().generation == generation) Simulate(Time::deltaTime());
  });
}

std::vector<Object*> Physics2D::OverlapPointAll(Vec3 worldPoint) {
  std::vector<Object*> hits;
  for (BoxCollider2D* c : TheWorld().colliders)
    if (c->ContainsPoint(worldPoint)) hits.push_back(&c->object());
  if (hits.size() > 1)
    std::sort(hits.begin(), hits.end(), [](const Object* a, const Object* b) { return DrawOrder::Above(*a, *b); });
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());  // an object with two colliders counts once
  return hits;
}

Object* Physics2D::OverlapPoint(Vec3 worldPoint) {
  Object* top = nullptr;
  for (BoxCollider2D* c : TheWorld().colliders) {
    if (!c->ContainsPoint(worldPoint)) continue;
    Object* o = &c->object();
    if (!top || DrawOrder::Above(*o, *top)) top = o;
  }
  return top;
}

void Physics2D::Simulate(float dt) {
  std::vector<Rigidbody2D*> bodies = TheWorld().bodies;  // moving an object runs no hooks, but be safe
  for (Rigidbody2D* b : bodies) {
    if (!b->simulated) continue;
    b->velocity.y += kGravity * b->gravityScale * dt;
    Object& o = b->object();
    Vec3 p = o.WorldPosition();
    o.SetWorldPosition({p.x + b->velocity.x * dt, p.y + b->velocity.y * dt, p.z});
  }
}

void Physics2D::Add(BoxCollider2D& c) { TheWorld().colliders.push_back(&c); }
void Physics2D::Remove(BoxCollider2D& c) { Erase(TheWorld().colliders, &c); }
void Physics2D::Add(Rigidbody2D& b) { TheWorld().bodies.push_back(&b); }
void Physics2D::Remove(Rigidbody2D& b) { Erase(TheWorld().bodies, &b); }

}  // namespace Engine
