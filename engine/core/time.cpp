/*
 * Forwards the static clock calls to the current runtime's TimeState; with no runtime, reads give
 * the default values and writes are dropped.
 */
#include "engine/core/time.h"

#include "engine/core/runtime.h"

namespace Engine {
namespace {
const TimeState& State() {
  static const TimeState none;
  Runtime* rt = Runtime::Current();
  return rt ? rt->time() : none;
}
}  // namespace

double Time::time() { return State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
float Time::deltaTime() { return State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
  // A scale of -2 is stored as 0, while 0.5 is kept.
  if (Runtime* rt = Runtime::Current()) rt->time().timeScale = scale >= 0 ? scale : 0;  // NaN too
}
void Time::SetHold(const std::string& name, bool on) {
  Runtime* rt = Runtime::Current();
  if (!rt) return;
  // Holds form a set, not a count: putting the same name on twice and taking it off once releases
  // it.
  if (on)
    rt->time().holds.insert(name);
  else
    rt->time().holds.erase(name);
}
bool Time::held(const std::string& name) { return State().holds.count(name) > 0; }
float Time::effectiveTimeScale() { return static_cast<float>(State().EffectiveScale()); }
std::uint64_t Time::frameCount() { return State().frameCount; }

}  // namespace Engine
