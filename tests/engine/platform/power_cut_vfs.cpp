/*
 * Sits between SQLite and the "unix" VFS, records what unsynced changes overwrite, and can stop
 * all further I/O as a power cut would. SQLite calls the free functions through the tables in
 * kMethods and vfs_; each forwards to the real file stored behind its ShimFile. Changing calls
 * first ask Powered() for a turn, then hand the old bytes to KeepBefore, and a successful sync
 * discards them. Once every connection is closed, Restore() plays the remaining bytes back. The
 * owner must outlive each connection opened through it, since every ShimFile points to it.
 */
#include "tests/engine/platform/power_cut_vfs.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace Engine::Testing {

namespace {

// The shim's file: the real file's handle lives right behind it, in the space SQLite gives us.
struct ShimFile {
  // Must stay the first member: SQLite only knows a sqlite3_file*, and Shim casts that pointer
  // straight back to a ShimFile*.
  sqlite3_file base;
  PowerCutVfs* owner;
  std::string* path;
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

ShimFile* Shim(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f); }

// Works after the cut too, so connections can still release their real handles. SQLite owns the
// ShimFile's memory; only the path string is freed here.
int Close(sqlite3_file* f) {
  ShimFile* s = Shim(f);
  const int rc = s->Real()->pMethods ? s->Real()->pMethods->xClose(s->Real()) : SQLITE_OK;
  delete s->path;
  return rc;
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  ShimFile* s = Shim(f);
  // Asks Cut(), not Powered(): a read fails after the cut but never uses up a turn or triggers the
  // cut itself.
  if (s->owner->Cut()) return SQLITE_IOERR_READ;
  return s->Real()->pMethods->xRead(s->Real(), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  ShimFile* s = Shim(f);
  if (!s->owner->Powered()) return SQLITE_IOERR_WRITE;
  // Has to come before xWrite, which replaces the bytes in the real file at once.
  s->owner->KeepBefore(*s->path, s->Real(), offset, amount);
  return s->Real()->pMethods->xWrite(s->Real(), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  ShimFile* s = Shim(f);
  if (!s->owner->Powered()) return SQLITE_IOERR_TRUNCATE;
  sqlite3_int64 now = 0;
  s->Real()->pMethods->xFileSize(s->Real(), &now);
  // Only shrinking loses bytes. Cutting 8192 bytes down to 4096 keeps the 4096 bytes from offset
  // 4096 on.
  if (now > size) s->owner->KeepBefore(*s->path, s->Real(), size, now - size);
  return s->Real()->pMethods->xTruncate(s->Real(), size);
}
int Sync(sqlite3_file* f, int flags) {
  ShimFile* s = Shim(f);
  if (!s->owner->Powered()) return SQLITE_IOERR_FSYNC;
  const int rc = s->Real()->pMethods->xSync(s->Real(), flags);
  // A failed sync proves nothing durable, so the undo records stay.
  if (rc == SQLITE_OK) s->owner->Synced(*s->path, s->Real());
  return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  ShimFile* s = Shim(f);
  if (s->owner->Cut()) return SQLITE_IOERR_FSTAT;
  return s->Real()->pMethods->xFileSize(s->Real(), size);
}
// Locks pass through even after the cut, so connections can unwind and close.
int Lock(sqlite3_file* f, int level) { return Shim(f)->Real()->pMethods->xLock(Shim(f)->Real(), level); }
int Unlock(sqlite3_file* f, int level) { return Shim(f)->Real()->pMethods->xUnlock(Shim(f)->Real(), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Shim(f)->Real()->pMethods->xCheckReservedLock(Shim(f)->Real(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Shim(f)->Real()->pMethods->xFileControl(Shim(f)->Real(), op, arg);
}
int SectorSize(sqlite3_file* f) { return Shim(f)->Real()->pMethods->xSectorSize(Shim(f)->Real()); }
int DeviceCharacteristics(sqlite3_file* f) {
  return Shim(f)->Real()->pMethods->xDeviceCharacteristics(Shim(f)->Real());
}
// SQLite writes to the mapped index directly in memory, so those changes take no turn and leave no
// undo record.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  ShimFile* s = Shim(f);
  if (s->owner->Cut()) return SQLITE_IOERR_SHMMAP;
  return s->Real()->pMethods->xShmMap(s->Real(), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Shim(f)->Real()->pMethods->xShmLock(Shim(f)->Real(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Shim(f)->Real()->pMethods->xShmBarrier(Shim(f)->Real()); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  // A dead machine deletes nothing: the index stays behind, as after a real cut.
  return Shim(f)->Real()->pMethods->xShmUnmap(Shim(f)->Real(), Shim(f)->owner->Cut() ? 0 : deleteFlag);
}

// Version 2: no memory-mapped reads, so every read goes through Read.
const sqlite3_io_methods kMethods = {2,           Close,     Read,     Write,    Truncate,   Sync,
                                     FileSize,    Lock,      Unlock,   CheckReservedLock, FileControl,
                                     SectorSize,  DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap,
                                     nullptr,     nullptr};

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* owner = static_cast<PowerCutVfs*>(vfs->pAppData);
  // Looked up by name because the default VFS is now the shim itself, and asking for the default
  // would recurse.
  auto* real = static_cast<sqlite3_vfs*>(sqlite3_vfs_find("unix"));
  ShimFile* s = Shim(file);
  // SQLite calls xClose only when pMethods is set, so a failed open never reaches Close with an
  // unset path.
  s->base.pMethods = nullptr;
  if (owner->Cut()) return SQLITE_CANTOPEN;
  std::memset(s->Real(), 0, static_cast<std::size_t>(real->szOsFile));
  const int rc = real->xOpen(real, name, s->Real(), flags, outFlags);
  if (rc != SQLITE_OK) return rc;
  s->owner = owner;
  s->path = new std::string(name ? name : "");
  s->base.pMethods = &kMethods;
  if (name) owner->Opened(*s->path, s->Real());
  return SQLITE_OK;
}
// Takes a turn like a write. The history goes with the file, so Restore() does not bring a deleted
// file back.
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
  auto* owner = static_cast<PowerCutVfs*>(vfs->pAppData);
  if (!owner->Powered()) return SQLITE_IOERR_DELETE;
  auto* real = sqlite3_vfs_find("unix");
  owner->Deleted(name);
  return real->xDelete(real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  auto* real = sqlite3_vfs_find("unix");
  return real->xAccess(real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  auto* real = sqlite3_vfs_find("unix");
  return real->xFullPathname(real, name, size, out);
}
int Randomness(sqlite3_vfs*, int n, char* out) {
  auto* real = sqlite3_vfs_find("unix");
  return real->xRandomness(real, n, out);
}
int SleepFor(sqlite3_vfs*, int micros) {
  auto* real = sqlite3_vfs_find("unix");
  return real->xSleep(real, micros);
}
int CurrentTime(sqlite3_vfs*, double* out) {
  auto* real = sqlite3_vfs_find("unix");
  return real->xCurrentTime(real, out);
}
int LastError(sqlite3_vfs*, int, char*) { return 0; }

}  // namespace

PowerCutVfs::PowerCutVfs() {
  real_ = sqlite3_vfs_find(nullptr);
  sqlite3_vfs* unix = sqlite3_vfs_find("unix");
  vfs_.iVersion = 1;
  // SQLite allocates this many bytes per open file: the shim's part, then the real handle that
  // Real() finds.
  vfs_.szOsFile = static_cast<int>(sizeof(ShimFile)) + unix->szOsFile;
  vfs_.mxPathname = unix->mxPathname;
  vfs_.zName = "power-cut";
  vfs_.pAppData = this;
  vfs_.xOpen = Open;
  vfs_.xDelete = Delete;
  vfs_.xAccess = Access;
  vfs_.xFullPathname = FullPathname;
  vfs_.xRandomness = Randomness;
  vfs_.xSleep = SleepFor;
  vfs_.xCurrentTime = CurrentTime;
  vfs_.xGetLastError = LastError;
  sqlite3_vfs_register(&vfs_, 1);
}

PowerCutVfs::~PowerCutVfs() {
  sqlite3_vfs_unregister(&vfs_);
  if (real_) sqlite3_vfs_register(real_, 1);
}

// With 5 operations done, CutAfter(2) sets cutAt_ to 7: two more turns pass, and the third sets
// cut_ and is refused. A negative cutAt_ means no cut is armed.
bool PowerCutVfs::Powered() {
  if (cut_) return false;
  if (cutAt_ >= 0 && operations_ >= cutAt_) {
    cut_ = true;
    return false;
  }
  ++operations_;
  return true;
}

void PowerCutVfs::KeepBefore(const std::string& path, sqlite3_file* real, std::int64_t offset, std::int64_t size) {
  History& h = files_[path];
  sqlite3_int64 now = 0;
  real->pMethods->xFileSize(real, &now);
  // Only bytes that exist can be kept: writing 4096 bytes at offset 2048 of a 4096-byte file keeps
  // 2048.
  const std::int64_t end = std::min<std::int64_t>(offset + size, now);
  if (end <= offset) return;  // beyond the end: the size restores it
  std::string before(static_cast<std::size_t>(end - offset), '\0');
  real->pMethods->xRead(real, before.data(), static_cast<int>(before.size()), offset);
  h.undo.emplace_back(offset, std::move(before));
}

void PowerCutVfs::Synced(const std::string& path, sqlite3_file* real) {
  // Only the store's own files make its commits durable, not the backup written beside it.
  if (path.find(".bak") == std::string::npos) ++syncs_;
  History& h = files_[path];
  h.undo.clear();
  sqlite3_int64 size = 0;
  real->pMethods->xFileSize(real, &size);
  h.syncedSize = size;
}

void PowerCutVfs::Opened(const std::string& path, sqlite3_file* real) {
  // A reopen must not count as a sync, or unsynced growth would become the size to restore.
  if (files_.count(path)) return;
  sqlite3_int64 size = 0;
  real->pMethods->xFileSize(real, &size);
  files_[path].syncedSize = size;
}

// Leaves cut_ set, so this shim keeps refusing I/O; the restored files have to be read through
// another VFS.
void PowerCutVfs::Restore() {
  for (auto& [path, h] : files_) {
    if (path.size() > 4 && path.compare(path.size() - 4, 4, "-shm") == 0) {
      std::filesystem::remove(path);
      continue;
    }
    if (!std::filesystem::exists(path)) continue;
    const int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0) continue;
    // Newest first, so overlapping changes end at the oldest bytes: for A overwritten by B, then
    // C, the records A, B are written back as B, then A.
    for (auto it = h.undo.rbegin(); it != h.undo.rend(); ++it)
      if (::pwrite(fd, it->second.data(), it->second.size(), it->first) < 0) break;
    // Comes after the undo writes, which may themselves reach past the synced size when they hold
    // unsynced growth.
    if (::ftruncate(fd, h.syncedSize) != 0) {
      // nothing more to undo: the size stays as it is
    }
    ::close(fd);
    h.undo.clear();
  }
}

}  // namespace Engine::Testing
