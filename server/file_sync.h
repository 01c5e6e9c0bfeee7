#pragma once
// FileSync: syncs one file (the database's write-ahead log) for many writers at once. A writer takes a
// mark after its commit has been written and waits until a sync begun after that mark has ended; one
// sync serves everyone whose mark it covers, and the next commits are written while it runs.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace Project::Service {

class FileSync {
 public:
  /// Opens path for syncing; throws StoreError when it cannot.
  explicit FileSync(const std::string& path);
  ~FileSync();
  FileSync(const FileSync&) = delete;
  FileSync& operator=(const FileSync&) = delete;

  /// The mark of everything written so far (take it after the write).
  std::uint64_t Mark();
  /// Returns once what was written before mark is on disk; throws StoreError when a sync failed (then
  /// every later wait fails too: after a failed sync nothing written can be trusted to be on disk).
  void WaitFor(std::uint64_t mark);

 private:
  int fd_ = -1;
  std::mutex mutex_;
  std::condition_variable synced_;
  std::uint64_t marks_ = 0;
  static constexpr int kMostRunning = 8;
  std::uint64_t started_ = 0;  // the highest mark a sync was begun for
  std::uint64_t done_ = 0;     // the highest mark known to be on disk
  int running_ = 0;
  bool failed_ = false;
};

}  // namespace Project::Service
