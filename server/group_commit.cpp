#include "server/group_commit.h"

namespace Project::Service {

void GroupCommit::Run(std::function<void()> work) {
  auto job = std::make_shared<Job>();
  job->work = std::move(work);
  bool lead = false;
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(job);
    lead = !writing_;
    writing_ = true;
  }
  if (!lead) {
    job->state.wait(Job::kWaiting);
    lead = job->state.load() == Job::kLead;
  }
  if (lead) Lead(job);
  if (job->error) std::rethrow_exception(job->error);
}

// Writes the group waiting (own job among it), hands the lead on, syncs, and marks the group done.
void GroupCommit::Lead(const std::shared_ptr<Job>& own) {
  std::vector<std::shared_ptr<Job>> group;
  {
    std::lock_guard lock(mutex_);
    group.swap(waiting_);
  }
  std::vector<Job*> jobs;
  for (const auto& member : group) jobs.push_back(member.get());
  bool committed = false;
  try {
    batch_(jobs);
    committed = true;
  } catch (...) {
    // Nothing of the group was committed: every write in it fails, even one that had run cleanly.
    for (Job* member : jobs)
      if (!member->error) member->error = std::current_exception();
  }
  {
    std::lock_guard lock(mutex_);
    if (waiting_.empty()) {
      writing_ = false;
    } else {  // the next group is written during this sync
      Job* next = waiting_.front().get();
      next->state = Job::kLead;
      next->state.notify_one();
    }
  }
  if (committed) {
    try {
      sync_();
    } catch (...) {
      // Committed but perhaps not on disk: none of the group may be acknowledged.
      for (Job* member : jobs)
        if (!member->error) member->error = std::current_exception();
    }
  }
  for (Job* member : jobs) {
    if (member == own.get()) continue;
    member->state = Job::kDone;
    member->state.notify_one();  // on a job kept alive by group, whether its caller has returned or not
  }
}

}  // namespace Project::Service
