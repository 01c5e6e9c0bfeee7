#pragma once
// FileSync: syncs one file (the database's write-ahead log) to disk; any number of threads may sync at
// once (the disk merges flushes that arrive together). Once a sync has failed every later one fails
// too: after a failed fsync nothing written can be trusted to be on disk.
#include <atomic>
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

 private:
  int fd_ = -1;
  std::atomic<bool> failed_{false};
};

}  // namespace Project::Service
