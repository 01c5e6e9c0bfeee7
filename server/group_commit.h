#pragma once
// GroupCommit: durable writes that arrive while a commit is being written or synced share the next
// commit. The first caller to find no group being written leads: it takes every write waiting, runs them
// in one transaction (through the batch the store gives) and commits; then it hands the lead to the
// first write that came meanwhile, so the next group is written while it syncs this one, and wakes its
// group once the sync has ended. Every caller returns only once its write is on disk, so a write costs
// a fraction of a sync; each caller is woken once (to lead, or done).
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Project::Service {

class GroupCommit {
 public:
  /// One caller's write and what it threw (the batch sets error for a write that failed on its own).
  struct Job {
    enum State : int { kWaiting, kLead, kDone };
    std::function<void()> work;
    std::exception_ptr error;
    std::atomic<int> state{kWaiting};  ///< each caller sleeps on its own, so a commit wakes only its group
  };
  /// Runs every job's work in one transaction and commits it (written, not yet synced); a job whose work
  /// throws is undone alone (its error set), and a failed commit is thrown.
  using Batch = std::function<void(const std::vector<Job*>& jobs)>;
  /// Makes every commit written so far durable; throws when it cannot.
  using Sync = std::function<void()>;

  GroupCommit(Batch batch, Sync sync) : batch_(std::move(batch)), sync_(std::move(sync)) {}

  /// Runs work in the next group and returns once that group is committed and synced; rethrows what
  /// work threw, or what the commit or the sync threw.
  void Run(std::function<void()> work);

 private:
  void Lead(const std::shared_ptr<Job>& own);

  Batch batch_;
  Sync sync_;
  std::mutex mutex_;  // guards what follows
  std::vector<std::shared_ptr<Job>> waiting_;  // shared: a job is woken after its caller may have moved on
  bool writing_ = false;  // a leader is writing its group, or the lead is on its way to the next one
};

}  // namespace Project::Service
