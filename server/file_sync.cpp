/*
 * Flushes one file to disk through a read-only descriptor held for the object's whole life, and
 * extends the file with zeros on request. Failures are thrown as StoreError. A failed flush also
 * sets a flag that all threads calling Sync share.
 */
#include "server/file_sync.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "server/leaderboard_store.h"

namespace Project::Service {

FileSync::FileSync(const std::string& path) : path_(path), fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (fd_ < 0) throw StoreError("cannot open " + path + " to sync it: " + std::strerror(errno));
}

FileSync::~FileSync() { ::close(fd_); }

// fdatasync, not fsync: the log's times do not matter, its size and content do (both are synced).
void FileSync::Sync() {
  // The flag is tested first because the kernel may report a write-back error once and let the
  // next flush succeed.
  if (!failed_ && ::fdatasync(fd_) != 0) failed_ = true;
  if (failed_) throw StoreError("the database's log could not be synced to disk");
}

void FileSync::Reserve(std::size_t bytes) {
  struct stat status {};
  if (::fstat(fd_, &status) != 0) throw StoreError(std::string("cannot read the log's size: ") + std::strerror(errno));
  auto size = static_cast<std::size_t>(status.st_size);
  if (size >= bytes) return;
  const int out = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
  if (out < 0) throw StoreError("cannot open " + path_ + " to reserve room: " + std::strerror(errno));
  static const std::vector<char> zeros(1 << 20, 0);
  bool ok = true;
  while (ok && size < bytes) {
    // The last chunk is cut to fit: growing from 0 to 2.5 MiB asks for 1, 1 and 0.5 MiB.
    const std::size_t chunk = std::min(zeros.size(), bytes - size);
    const ssize_t written = ::pwrite(out, zeros.data(), chunk, static_cast<off_t>(size));
    ok = written > 0;
    if (ok) size += static_cast<std::size_t>(written);
  }
  ok = ok && ::fdatasync(out) == 0;
  ::close(out);
  if (!ok) throw StoreError("cannot reserve room for the database's log: " + std::string(std::strerror(errno)));
}

}  // namespace Project::Service
