#include "server/file_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "server/leaderboard_store.h"

namespace Project::Service {

FileSync::FileSync(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (fd_ < 0) throw StoreError("cannot open " + path + " to sync it: " + std::strerror(errno));
}

FileSync::~FileSync() { ::close(fd_); }

// fdatasync, not fsync: the log's times do not matter, its size and content do (both are synced).
void FileSync::Sync() {
  if (!failed_ && ::fdatasync(fd_) != 0) failed_ = true;
  if (failed_) throw StoreError("the database's log could not be synced to disk");
}

}  // namespace Project::Service
