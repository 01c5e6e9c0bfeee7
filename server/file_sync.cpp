#include "server/file_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "server/leaderboard_store.h"

namespace Project::Service {

FileSync::FileSync(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (fd_ < 0) throw StoreError("cannot open " + path + " to sync it: " + std::strerror(errno));
}

FileSync::~FileSync() { ::close(fd_); }

std::uint64_t FileSync::Mark() {
  std::lock_guard lock(mutex_);
  return ++marks_;
}

// Syncs may overlap: the disk merges flushes that arrive together, so a writer whose mark no running
// sync covers starts its own at once instead of queueing behind one that began before its commit.
void FileSync::WaitFor(std::uint64_t mark) {
  std::unique_lock lock(mutex_);
  while (done_ < mark && !failed_) {
    if (started_ >= mark || running_ >= kMostRunning) {
      synced_.wait(lock);
      continue;
    }
    const std::uint64_t target = marks_;  // everything marked so far was written before this sync starts
    started_ = target;
    ++running_;
    lock.unlock();
    const bool ok = ::fdatasync(fd_) == 0;
    lock.lock();
    --running_;
    if (ok) done_ = std::max(done_, target);
    else failed_ = true;
    synced_.notify_all();
  }
  if (done_ < mark) throw StoreError("the database's log could not be synced to disk");
}

}  // namespace Project::Service
