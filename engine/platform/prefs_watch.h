#pragma once
// PrefsWatch: tells a screen that shows stored values whether the store took a write since it last
// looked, so a per-frame check costs a comparison rather than a query.
#include <cstdint>

#include "engine/platform/prefs.h"

namespace Engine {

/// Follows the writes of the current store (a newly made watch has always "moved").
class PrefsWatch {
 public:
  /// True when the current store is another one, or took a write, since the last call.
  bool Moved() {
    const Prefs& store = Prefs::Current();
    if (&store == store_ && store.writes() == seen_) return false;
    store_ = &store;
    seen_ = store.writes();
    return true;
  }

 private:
  const Prefs* store_ = nullptr;
  std::uint64_t seen_ = 0;
};

}  // namespace Engine
