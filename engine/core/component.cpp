#include "engine/core/component.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || dead_) return;
  enabled_ = enabled;
  Runtime::Current()->RefreshComponent(*this);
}

void Component::Destroy() { Runtime::Current()->DestroyComponent(*this); }

RoutineId Component::StartRoutine(Routine routine) {
  return Runtime::Current()->StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Runtime::Current()->StopRoutine(id); }

void Component::StopAllRoutines() { Runtime::Current()->StopRoutinesOf(handle_); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> action) {
  Runtime::Current()->AddInvoke(*this, name, delay, -1.0, std::move(action));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> action) {
  Runtime::Current()->AddInvoke(*this, name, delay, rate, std::move(action));
}

void Component::CancelInvoke(const std::string& name) { Runtime::Current()->CancelInvoke(handle_, &name); }

void Component::CancelInvoke() { Runtime::Current()->CancelInvoke(handle_, nullptr); }

bool Component::IsInvoking(const std::string& name) const { return Runtime::Current()->IsInvoking(handle_, name); }

}  // namespace Engine
