#pragma once
// Work finished on another thread is posted here and run on the main thread at the start of the next
// frame, so game code never takes a lock.
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

/// Queue of actions to run on the main thread.
class MainThreadDispatcher {
 public:
  /// Queues an action; safe from any thread.
  static void Post(std::function<void()> action);
  /// Runs every queued action in posting order (the runtime calls this once per frame).
  static void Drain();
  /// Number of actions waiting.
  static std::size_t Pending();
};

}  // namespace Engine
