#pragma once
// GroupCommit: durable writes that arrive while a commit is being synced share the next commit. The first
// caller to find no commit running leads: it takes every write waiting, runs them in one transaction
// (through the batch the store gives) and commits; the others wait. Every caller returns only once the
// transaction holding its write is committed, so a write costs a fraction of an fsync and is never
// acknowledged before it is on disk.
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace Project::Service {

class GroupCommit {
 public:
  /// One caller's write and what it threw (the batch sets error for a write that failed on its own).
  struct Job {
    std::function<void()> work;
    std::exception_ptr error;
    bool done = false;
    std::uint64_t commit = 0;  ///< set by the batch: a mark of the commit that held the work
  };
  /// Runs every job's work in one transaction and commits it; a job whose work throws is undone alone
  /// (its error set), and a failed commit is thrown.
  using Batch = std::function<void(const std::vector<Job*>& jobs)>;

  explicit GroupCommit(Batch batch) : batch_(std::move(batch)) {}

  /// Runs work in the next group and returns once that group is committed, with the batch's mark of that
  /// commit; rethrows what work threw or what the commit threw.
  std::uint64_t Run(std::function<void()> work);

 private:
  Batch batch_;
  std::mutex mutex_;
  std::condition_variable committed_;
  std::vector<Job*> waiting_;
  bool leading_ = false;
};

}  // namespace Project::Service
