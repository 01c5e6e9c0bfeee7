#pragma once
// Routines: C++20 coroutines that run on a component across frames. A routine suspends on one of the
// awaitables below and the runtime resumes it when the wait is over. A routine whose component is
// disabled or destroyed is dropped without being resumed.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

/// What a suspended routine waits for.
enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };

/// A coroutine that runs on a component (start it with Component::StartRoutine).
class Routine {
 public:
  /// The coroutine promise: records the current wait.
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0;              // game or real time at which a timed wait ends
    std::uint64_t frame = 0;       // frame in which the routine suspended
    std::function<bool()> predicate;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  /// An empty routine.
  Routine() = default;
  /// Takes over a coroutine.
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  /// True when there is a coroutine to run.
  bool Valid() const { return static_cast<bool>(handle_); }
  /// Hands the coroutine over to the caller (the runtime's scheduler).
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_{};
};

/// Suspends for s seconds of game time (scaled; stands still at time scale 0).
struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Suspends for s seconds of unscaled time.
struct WaitForSecondsRealtime {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Suspends until the next frame's routine phase.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Suspends until the end of this frame (after rendering).
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Suspends until the predicate holds (tested once per frame from the next frame on).
struct WaitUntil {
  std::function<bool()> predicate;
  /// Empties the predicate on the way out. g++ 12 destroys a co_await temporary twice when a routine is
  /// dropped while waiting on it; the second time must then find nothing left to free.
  ~WaitUntil() { predicate = nullptr; }
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Identifies a started routine so that it can be stopped.
using RoutineId = std::uint64_t;

}  // namespace Engine
