/*
 * Passes a component's requests on to its object's runtime, which handles the routines and
 * invokes; only the enabled flag is changed here.
 */
#include "engine/core/component.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace Engine {

// Needs object_, which is null until the component is attached, so a constructor must not call
// this or the methods that use it.
Runtime& Component::runtime() const { return object_->runtime(); }

void Component::SetEnabled(bool enabled) {
  // An unchanged flag causes no refresh, and a dead component can no longer be switched.
  if (enabled_ == enabled || dead_) return;
  enabled_ = enabled;
  runtime().RefreshComponent(*this);
}

void Component::Destroy() { runtime().DestroyComponent(*this); }

RoutineId Component::StartRoutine(Routine routine) {
  return runtime().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { runtime().StopRoutine(id); }

void Component::StopAllRoutines() { runtime().StopRoutinesOf(handle_); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> action) {
  // The rate of -1 marks a single call; InvokeRepeating passes a real interval.
  runtime().AddInvoke(*this, name, delay, -1.0, std::move(action));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> action) {
  runtime().AddInvoke(*this, name, delay, rate, std::move(action));
}

void Component::CancelInvoke(const std::string& name) { runtime().CancelInvoke(handle_, &name); }

// A null name selects every invoke of this component.
void Component::CancelInvoke() { runtime().CancelInvoke(handle_, nullptr); }

bool Component::IsInvoking(const std::string& name) const { return runtime().IsInvoking(handle_, name); }

}  // namespace Engine
