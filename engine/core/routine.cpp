/*
 * Notes in a coroutine's promise what it waits for; nothing here resumes it. The awaitables hand
 * their wait kind and end time to one helper, and the runtime's scheduler reads those fields each
 * frame. The wrapper class owns the coroutine frame and destroys it unless it has been released or
 * moved on.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Engine {
namespace {
void Suspend(Routine::Handle h, WaitKind kind, double until, std::function<bool()> predicate = {}) {
  auto& p = h.promise();
  Runtime* rt = Runtime::Current();
  p.wait = kind;
  p.until = until;
  // A routine that suspends in frame 7 on a timed, next-frame or predicate wait is passed over
  // until frame 8, because the scheduler requires a later frame number.
  p.frame = rt ? rt->time().frameCount : 0;
  p.predicate = std::move(predicate);
}
double GameNow() { return Runtime::Current() ? Runtime::Current()->time().time : 0; }
double RealNow() { return Runtime::Current() ? Runtime::Current()->time().unscaledTime : 0; }
}  // namespace

void Routine::promise_type::unhandled_exception() {
  // A failing routine ends; the game goes on.
  try {
    throw;
  } catch (const std::exception& e) {
    LogError(std::string("A routine failed: ") + e.what());
  } catch (...) {
    LogError("A routine failed");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const { Suspend(h, WaitKind::GameSeconds, GameNow() + seconds); }
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  Suspend(h, WaitKind::RealSeconds, RealNow() + seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const { Suspend(h, WaitKind::NextFrame, 0); }
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const { Suspend(h, WaitKind::EndOfFrame, 0); }
void WaitUntil::await_suspend(Routine::Handle h) const { Suspend(h, WaitKind::Until, 0, predicate); }

}  // namespace Engine
