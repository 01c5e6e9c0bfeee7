#include "server/group_commit.h"

namespace Project::Service {

void GroupCommit::Run(std::function<void()> work) {
  Job job;
  job.work = std::move(work);
  std::unique_lock lock(mutex_);
  waiting_.push_back(&job);
  while (!job.done) {
    if (job.taken || writing_)
      job.wake.wait(lock);
    else
      Lead(job, lock);
  }
  lock.unlock();
  if (job.error) std::rethrow_exception(job.error);
}

// Called with the lock held; returns with it held, the group (own job among it) done.
void GroupCommit::Lead(Job& own, std::unique_lock<std::mutex>& lock) {
  writing_ = true;
  std::vector<Job*> group;
  group.swap(waiting_);
  for (Job* member : group) member->taken = true;
  lock.unlock();
  bool committed = false;
  try {
    batch_(group);
    committed = true;
  } catch (...) {
    // Nothing of the group was committed: every write in it fails, even one that had run cleanly.
    for (Job* member : group)
      if (!member->error) member->error = std::current_exception();
  }
  lock.lock();
  writing_ = false;
  if (!waiting_.empty()) waiting_.front()->wake.notify_one();  // the next group is written during this sync
  lock.unlock();
  if (committed) {
    try {
      sync_();
    } catch (...) {
      // Committed but perhaps not on disk: none of the group may be acknowledged.
      for (Job* member : group)
        if (!member->error) member->error = std::current_exception();
    }
  }
  lock.lock();
  for (Job* member : group) {
    member->done = true;
    if (member != &own) member->wake.notify_one();
  }
}

}  // namespace Project::Service
