/*
 * Answers from the current runtime's TimeState; with none current, reads give zero times, frame
 * count 0 and a time scale of 1, and setting the scale does nothing.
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
// A scale of -2 is stored as 0, a pause.
void Time::SetTimeScale(float scale) {
  if (Runtime* rt = Runtime::Current()) rt->time().timeScale = scale >= 0 ? scale : 0;  // NaN too
}
std::uint64_t Time::frameCount() { return State().frameCount; }

}  // namespace Engine
