#include "engine/platform/prefs_batch.h"

#include <exception>

#include "engine/platform/prefs.h"

namespace Engine {

PrefsBatch::PrefsBatch(Prefs& store) : store_(store), exceptionsAtStart_(std::uncaught_exceptions()) {
  store_.BeginBatch();
}

PrefsBatch::PrefsBatch() : PrefsBatch(Prefs::Current()) {}

PrefsBatch::~PrefsBatch() {
  // An exception means the move did not finish: keeping half of it would be worse than none.
  if (open_) store_.EndBatch(std::uncaught_exceptions() <= exceptionsAtStart_);
}

bool PrefsBatch::Commit() {
  if (!open_) return false;
  open_ = false;
  return store_.EndBatch(true);
}

}  // namespace Engine
