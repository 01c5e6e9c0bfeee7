#include "engine/core/handle.h"

#include <atomic>

namespace Engine {
namespace {
// Process-wide so that a handle kept from an earlier runtime (a test, a static) never matches a new one.
std::atomic<std::uint64_t> g_nextSerial{1};
}  // namespace

Handle HandleTable::Add(void* ptr) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back({});
  }
  std::uint64_t serial = g_nextSerial.fetch_add(1);
  entries_[slot] = {serial, ptr};
  ++live_;
  return {slot, serial};
}

void HandleTable::Remove(Handle h) {
  if (h.serial == 0 || h.slot >= entries_.size() || entries_[h.slot].serial != h.serial) return;
  entries_[h.slot] = {};
  free_.push_back(h.slot);
  --live_;
}

}  // namespace Engine
