#include "server/group_commit.h"

namespace Project::Service {

std::uint64_t GroupCommit::Run(std::function<void()> work) {
  Job job{std::move(work), nullptr, false, 0};
  std::unique_lock lock(mutex_);
  waiting_.push_back(&job);
  while (!job.done) {
    if (leading_) {
      committed_.wait(lock);
      continue;
    }
    leading_ = true;
    std::vector<Job*> group;
    group.swap(waiting_);
    lock.unlock();
    try {
      batch_(group);
    } catch (...) {
      // Nothing of the group was committed: every write in it fails, even one that had run cleanly.
      for (Job* member : group)
        if (!member->error) member->error = std::current_exception();
    }
    lock.lock();
    for (Job* member : group) member->done = true;
    leading_ = false;
    committed_.notify_all();
  }
  lock.unlock();
  if (job.error) std::rethrow_exception(job.error);
  return job.commit;
}

}  // namespace Project::Service
