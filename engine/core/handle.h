#pragma once
// Generation-checked handles: an object or component is found again by slot and serial, and a handle
// to something destroyed reads as empty at once.
#include <cstdint>
#include <vector>

namespace Engine {

/// Identifies a live object or component; serials are never reused in a process.
struct Handle {
  std::uint32_t slot = 0;
  std::uint64_t serial = 0;  // 0 = no handle
  friend bool operator==(Handle, Handle) = default;
};

/// The slot table behind every Handle.
class HandleTable {
 public:
  /// Registers a pointer and returns its new handle.
  Handle Add(void* ptr);
  /// Marks the handle's slot dead; later lookups of it return null.
  void Remove(Handle h);
  /// The pointer behind a live handle, or null.
  void* Get(Handle h) const {
    if (h.serial == 0 || h.slot >= entries_.size()) return nullptr;
    const Entry& e = entries_[h.slot];
    return e.serial == h.serial ? e.ptr : nullptr;
  }
  /// Number of live entries.
  std::size_t LiveCount() const { return live_; }
  /// The table of the current runtime (kept up to date by the runtimes), so liveness checks stay inline.
  static inline const HandleTable* current = nullptr;

 private:
  struct Entry {
    std::uint64_t serial = 0;
    void* ptr = nullptr;
  };
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
};

}  // namespace Engine
