#pragma once
// FileSync: syncs one file (the database's write-ahead log) to disk; any number of threads may sync at
// once (the disk merges flushes that arrive together). Once a sync has failed every later one fails
// too: after a failed fsync nothing written can be trusted to be on disk.
#include <atomic>
#include <cstddef>
#include <string>

namespace Project::Service {

class FileSync {
 public:
  /// Opens path for syncing; throws StoreError when it cannot.
  explicit FileSync(const std::string& path);
  ~FileSync();
  FileSync(const FileSync&) = delete;
  FileSync& operator=(const FileSync&) = delete;

  /// Returns once everything written to the file before the call is on disk; throws StoreError when
  /// this or an earlier sync failed.
  void Sync();
  /// Writes zeros after the file's end up to bytes and syncs them. A sync of writes inside the file
  /// then carries data alone; one that also carries a new size commits the file system's journal, which
  /// on a shared disk waits for everyone's changes (measured here: 0.1-0.2 ms against 0.2-4 ms). Only
  /// for a file no one else writes past its end meanwhile (the log under the database's write lock).
  void Reserve(std::size_t bytes);

 private:
  std::string path_;
  int fd_ = -1;
  std::atomic<bool> failed_{false};
};

}  // namespace Project::Service
