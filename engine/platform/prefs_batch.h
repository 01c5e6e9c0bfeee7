#pragma once
// A scope whose writes to a Prefs store are one transaction: none of them is on disk until the outermost
// batch on that store ends, then all are, so a process killed in the middle of a move keeps the state
// before it. Reads inside the scope see its writes. Batches nest; only the outermost commits. Once one
// write of a batch fails, the batch's other writes are dropped too (logged), never half kept.
namespace Engine {

class Prefs;

class PrefsBatch {
 public:
  /// Starts a batch on store; the store must outlive the batch.
  explicit PrefsBatch(Prefs& store);
  /// Starts a batch on Prefs::Current().
  PrefsBatch();
  /// Ends the batch as Commit does, except that a scope left by an exception rolls its writes back.
  ~PrefsBatch();
  PrefsBatch(const PrefsBatch&) = delete;
  PrefsBatch& operator=(const PrefsBatch&) = delete;

  /// Ends the batch now; false when its writes are lost (a failed commit or write, logged, or a store that
  /// takes no writes). An inner batch answers for its own writes; the outermost commit decides.
  bool Commit();

 private:
  Prefs& store_;
  bool open_ = true;
  int exceptionsAtStart_;
};

}  // namespace Engine
