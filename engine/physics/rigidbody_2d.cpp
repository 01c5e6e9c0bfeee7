#include "engine/physics/rigidbody_2d.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"

namespace Engine {
namespace {
// The step a force is spread over: a push is a force held for one step of a 50 Hz physics clock.
constexpr float kForceStep = 1.0f / 50.0f;
constexpr float kMinMass = 1e-4f;
}  // namespace

void Rigidbody2D::AddForce(Vec2 force) { velocity = velocity + force * (kForceStep / std::max(mass, kMinMass)); }

void Rigidbody2D::OnEnable() { runtime().physics().Add(*this); }

void Rigidbody2D::OnDisable() {
  runtime().physics().Remove(*this);
  velocity = {};
}

}  // namespace Engine
