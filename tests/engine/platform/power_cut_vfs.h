#pragma once
// PowerCutVfs: an SQLite VFS over the default one that simulates a power cut as SQLite's own crash tests
// do. Every write goes through at once, but what a file held before it is kept until the file is synced;
// after the cut (the Nth write, truncate or sync from arming it) every operation fails, as in a dead
// machine, and Restore() puts each file back as it was at its last sync: what was never synced is lost.
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Testing {

class PowerCutVfs {
 public:
  /// Registers the shim as the default VFS.
  PowerCutVfs();
  /// Puts the previous default back.
  ~PowerCutVfs();
  PowerCutVfs(const PowerCutVfs&) = delete;
  PowerCutVfs& operator=(const PowerCutVfs&) = delete;

  /// Cuts the power at the operation after the next n writes, truncates and syncs (n >= 0).
  void CutAfter(std::int64_t n) { cutAt_ = operations_ + n; }
  /// True once the power is off.
  bool Cut() const { return cut_; }
  /// Writes, truncates and syncs so far.
  std::int64_t Operations() const { return operations_; }
  /// Syncs of the store's own files (not its backup) so far.
  std::int64_t Syncs() const { return syncs_; }
  /// After the cut, once every connection is closed: each file as at its last sync (a file never synced
  /// is left empty), and the shared-memory index (never durable) removed.
  void Restore();

  /// The next operation's turn: false once the power is off (it is cut at the armed one).
  bool Powered();
  /// Keeps what the region [offset, offset + size) of the file at path holds now, before it changes.
  void KeepBefore(const std::string& path, sqlite3_file* real, std::int64_t offset, std::int64_t size);
  /// The file at path is synced: what it holds now is durable.
  void Synced(const std::string& path, sqlite3_file* real);
  /// The file at path was deleted (a file made again there starts a new history).
  void Deleted(const std::string& path) { files_.erase(path); }
  /// A file opened at path (its state at the first open counts as synced).
  void Opened(const std::string& path, sqlite3_file* real);

 private:
  struct History {
    std::int64_t syncedSize = 0;
    std::vector<std::pair<std::int64_t, std::string>> undo;  // offset, the bytes before a change
  };
  sqlite3_vfs vfs_{};
  sqlite3_vfs* real_ = nullptr;
  std::map<std::string, History> files_;
  std::int64_t operations_ = 0;
  std::int64_t syncs_ = 0;
  std::int64_t cutAt_ = -1;
  bool cut_ = false;
};

}  // namespace Engine::Testing
