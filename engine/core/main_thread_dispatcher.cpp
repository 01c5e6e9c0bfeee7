#include "engine/core/main_thread_dispatcher.h"

namespace Engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
}  // namespace

void MainThreadDispatcher::Post(std::function<void()> action) {
  std::lock_guard lock(g_mutex);
  g_queue.push_back(std::move(action));
}

void MainThreadDispatcher::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(g_mutex);
    batch.swap(g_queue);
  }
  for (auto& action : batch) action();  // run outside the lock: an action may post again
}

std::size_t MainThreadDispatcher::Pending() {
  std::lock_guard lock(g_mutex);
  return g_queue.size();
}

}  // namespace Engine
