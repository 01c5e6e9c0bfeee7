#include "engine/platform/prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/clock.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;

constexpr const char* kMemoryPath = ":memory:";
constexpr std::size_t kMaxProblemLength = 200;  // an integrity report can list every page
constexpr int kBusyTimeoutMs = 2000;  // a second copy of the game may hold the lock for a moment

// Entry i brings a store from schema version i to i + 1, inside the transaction that records the new
// version; a later build appends to the list and never edits an entry.
constexpr const char* kUpgrades[] = {
    // 1: the prefs table, as every store before versions were recorded already has it. The value column
    // has no declared type, so SQLite keeps each value exactly as bound: an integer stays an integer and
    // the text "12" stays a text.
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value NOT NULL CHECK (typeof(value) IN ('integer', 'text')))",
};
static_assert(std::size(kUpgrades) == Prefs::kSchemaVersion, "one upgrade per schema version");

// What a store's header says about it.
struct Header {
  int version = 0;        // PRAGMA user_version
  int applicationId = 0;  // PRAGMA application_id
};

Prefs*& CurrentSlot() {
  static Prefs* current = nullptr;
  return current;
}

std::string BackupPathOf(const std::string& path) { return path + ".bak"; }

// Leaves a cached statement ready for its next use, whichever way the caller returns.
auto ResetOnExit(sqlite3_stmt* statement) {
  auto reset = [](sqlite3_stmt* s) {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  };
  return std::unique_ptr<sqlite3_stmt, decltype(reset)>(statement, reset);
}

// The key outlives the statement's use (the guard resets it first), so SQLite need not copy it.
bool BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
         SQLITE_OK;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

// Only 32-bit values are ever written; anything else was not written by us and reads as absent.
std::optional<int> ColumnInt(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) != SQLITE_INTEGER) return std::nullopt;
  const sqlite3_int64 value = sqlite3_column_int64(statement, column);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The first column of the first row of a one-value query such as a pragma.
int QueryValue(sqlite3* db, const char* sql, std::string& value) {
  sqlite3_stmt* query = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &query, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(query);
  if (rc == SQLITE_ROW) {
    value = ColumnText(query, 0);
    rc = SQLITE_OK;
  }
  sqlite3_finalize(query);
  return rc;
}

// Both values live in the file header, so they read even when the schema itself cannot be parsed, as a
// newer version's may not be.
int ReadHeader(sqlite3* db, Header& header) {
  std::string version;
  std::string id;
  int rc = QueryValue(db, "PRAGMA user_version", version);
  if (rc == SQLITE_OK) rc = QueryValue(db, "PRAGMA application_id", id);
  if (rc != SQLITE_OK) return rc;
  header.version = std::atoi(version.c_str());
  header.applicationId = std::atoi(id.c_str());
  return SQLITE_OK;
}

bool IsNewerStore(const Header& header) {
  return header.applicationId == Prefs::kApplicationId && header.version > Prefs::kSchemaVersion;
}

// Ours at some version, or a store from before versions were recorded (all zero, as a new file is too).
// No version of ours is negative.
bool IsOurs(const Header& header) {
  return (header.applicationId == Prefs::kApplicationId && header.version >= 0) ||
         (header.applicationId == 0 && header.version == 0);
}

std::string NewerStoreText(int version) {
  return "it was written by a newer version of the game (schema version " + std::to_string(version) +
         ", this one knows up to " + std::to_string(Prefs::kSchemaVersion) + ")";
}

// With WAL, NORMAL keeps every commit across a killed process and the file whole across a power cut; without
// WAL (a file system that cannot share memory) only FULL does that.
int ChooseJournal(sqlite3* db) {
  std::string mode;
  const int rc = QueryValue(db, "PRAGMA journal_mode=WAL", mode);
  if (rc != SQLITE_OK) return rc;
  return Exec(db, mode == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
}

bool IsCorruption(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// PRAGMA quick_check answers a single "ok" for a sound file, otherwise a list of what is wrong.
int QuickCheck(sqlite3* db, std::string& problem) {
  sqlite3_stmt* check = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(check);
  if (rc == SQLITE_ROW && ColumnText(check, 0) == "ok") {
    rc = SQLITE_OK;
  } else if (rc == SQLITE_ROW) {
    // The first findings are enough to say what is wrong; the log wants them on one line.
    problem = "integrity check failed:";
    for (int row = 0; row < 3 && rc == SQLITE_ROW; ++row, rc = sqlite3_step(check)) {
      problem += " " + ColumnText(check, 0);
    }
    std::replace(problem.begin(), problem.end(), '\n', ' ');
    if (problem.size() > kMaxProblemLength) problem = problem.substr(0, kMaxProblemLength) + "...";
    rc = SQLITE_CORRUPT;
  } else {
    problem = sqlite3_errmsg(db);
  }
  sqlite3_finalize(check);
  return rc;
}

// A backup counts only if it opens read-only, passes the check and holds our table; one written by a newer
// version is that version's to judge, so it counts and is never set aside (restored, it opens read-only).
bool IsUsableBackup(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) == 0) return false;
  sqlite3* db = nullptr;
  std::string problem;
  Header header;
  const char* probe = "SELECT key, value FROM prefs LIMIT 1";
  bool usable = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                ReadHeader(db, header) == SQLITE_OK && IsOurs(header);
  if (usable && !IsNewerStore(header)) {
    usable = QuickCheck(db, problem) == SQLITE_OK && sqlite3_exec(db, probe, nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  sqlite3_close(db);
  return usable;
}

// A free name beside path for a file kept out of the way: path.<why>-<time>, numbered when taken.
std::string AsideName(const std::string& path, const char* why = "corrupt") {
  const std::string base = path + "." + why + "-" + std::to_string(Clock::NowUnixSeconds());
  std::string name = base;
  std::error_code ec;
  for (int n = 1; fs::exists(name, ec) || fs::exists(name + "-wal", ec); ++n) {
    name = base + "-" + std::to_string(n);
  }
  return name;
}

// Renames a damaged file out of the way, keeping its log beside it under the new name: left in place,
// a stale write-ahead log would be replayed into whatever store is opened at this path next.
std::optional<std::string> MoveAside(const std::string& path) {
  const std::string aside = AsideName(path);
  std::error_code ec;
  if (fs::exists(path, ec)) {
    fs::rename(path, aside, ec);
    if (ec) return std::nullopt;
  }
  for (const char* suffix : {"-wal", "-journal"}) {
    const std::string log = path + suffix;
    if (!fs::exists(log, ec)) continue;
    if (fs::file_size(log, ec) > 0) fs::rename(log, aside + suffix, ec);
    if (fs::exists(log, ec)) fs::remove(log, ec);  // empty, or it would not move
  }
  fs::remove(path + "-shm", ec);  // only an index into the log; rebuilt on demand
  return aside;
}

// Copies through a temporary name so the store path never holds half a copy.
bool CopyInto(const std::string& from, const std::string& to) {
  const std::string partial = to + ".restoring";
  std::error_code ec;
  fs::copy_file(from, partial, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(partial, to, ec);
  if (!ec) return true;
  std::error_code ignored;  // the failure above is the answer, whatever the clean-up does
  fs::remove(partial, ignored);
  return false;
}

void EnsureParentDirectory(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  std::error_code ec;
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (ec) LogError("prefs: could not create " + parent.string() + ": " + ec.message());
}

// The store holds the player's leaderboard secret, as an app holds a session token: for its user only.
void KeepPrivate(const std::string& path) {
  std::error_code ec;
  for (const std::string& file : {path, path + "-wal", path + "-shm", BackupPathOf(path)})
    if (fs::exists(file, ec))
      fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
}
}  // namespace

Prefs::~Prefs() { Close(); }

bool Prefs::Open(const std::string& path) {
  Close();
  if (path == kMemoryPath) return OpenInMemory("");
  if (path.empty()) {
    OpenInMemory("no store path was given");
    return false;
  }
  EnsureParentDirectory(path);
  std::error_code ec;
  const bool present = fs::exists(path, ec);
  const bool empty = present && fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0;
  const bool logged = fs::exists(path + "-wal", ec) && fs::file_size(path + "-wal", ec) > 0;
  // SQLite would take a missing or 0-byte file for a new store and delete any log beside it; with a good
  // backup or such a log beside it, the store was lost rather than never written.
  if ((!present || empty) && (logged || IsUsableBackup(BackupPathOf(path))))
    return OpenDamaged(path, present ? "the file is empty" : "the file is missing");
  std::string problem;
  switch (TryOpen(path, problem)) {
    case Attempt::Opened:
      Backup();
      KeepPrivate(path);
      return true;
    case Attempt::Corrupt:
      return OpenDamaged(path, problem);
    case Attempt::Failed:
      break;
  }
  OpenInMemory("could not open " + path + " (" + problem + ")");
  return false;
}

void Prefs::Close() {
  if (std::exchange(inTransaction_, false)) CommitTransaction();
  for (sqlite3_stmt** statement : {&get_, &set_, &delete_, &all_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close(db_);  // the last connection checkpoints the log into the file
  db_ = nullptr;
  path_.clear();
  readOnly_ = false;
  refusalLogged_ = false;
}

bool Prefs::IsOpen() const { return db_ != nullptr; }

bool Prefs::IsPersistent() const { return db_ && !readOnly_ && path_ != kMemoryPath; }

bool Prefs::IsReadOnly() const { return readOnly_; }

const std::string& Prefs::Path() const { return path_; }

Prefs::Attempt Prefs::TryOpen(const std::string& path, std::string& problem) {
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Header header;
  if (rc == SQLITE_OK) {
    path_ = path;
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Checked before anything is written, and closing a rejected file must not checkpoint its log into
    // it either, so a damaged store is moved aside exactly as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    rc = ReadHeader(db_, header);
  }
  // The version comes before any check: a newer version's file may not pass ours and is still not damaged.
  if (rc == SQLITE_OK && IsNewerStore(header)) {
    Close();
    return OpenReadOnly(path, header.version, problem);
  }
  if (rc == SQLITE_OK) rc = QuickCheck(db_, problem);
  if (rc == SQLITE_OK && !IsOurs(header)) {
    rc = SQLITE_ERROR;
    problem = "another program's mark is on it";
  }
  if (rc == SQLITE_OK) rc = Upgrade(header.version, problem);
  // A plain SQL error up to here means another program's file, or a prefs table of another shape: someone
  // else's file, not ours to use.
  const bool foreign = rc == SQLITE_ERROR;
  if (rc == SQLITE_OK) rc = ChooseJournal(db_);
  if (rc == SQLITE_OK) {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Attempt::Opened;
  }
  if (problem.empty()) problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  Close();
  return IsCorruption(rc) || foreign ? Attempt::Corrupt : Attempt::Failed;
}

// Brings the store to this build's version and prepares the statements in one transaction, so a store
// that turns out not to fit is left exactly as it was found.
int Prefs::Upgrade(int fromVersion, std::string& problem) {
  if (fromVersion == kSchemaVersion) return PrepareStatements() ? SQLITE_OK : sqlite3_errcode(db_);
  const std::string record = "PRAGMA user_version = " + std::to_string(kSchemaVersion) +
                             "; PRAGMA application_id = " + std::to_string(kApplicationId);
  int rc = Exec(db_, "BEGIN IMMEDIATE");
  for (int version = fromVersion; rc == SQLITE_OK && version < kSchemaVersion; ++version) {
    rc = Exec(db_, kUpgrades[version]);
  }
  if (rc == SQLITE_OK && !PrepareStatements()) rc = sqlite3_errcode(db_);
  if (rc == SQLITE_OK) rc = Exec(db_, record.c_str());
  if (rc == SQLITE_OK) rc = Exec(db_, "COMMIT");
  if (rc == SQLITE_OK) return rc;
  problem = sqlite3_errmsg(db_);  // before the rollback clears it
  if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
  return rc;
}

// A newer version's store is read but never written, moved or checkpointed: the read-only connection
// cannot change it. When even its table cannot be read, an in-memory store stands in and the file stays.
Prefs::Attempt Prefs::OpenReadOnly(const std::string& path, int version, std::string& problem) {
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    rc = PrepareStatements() ? SQLITE_OK : sqlite3_errcode(db_);
  }
  if (rc == SQLITE_OK) {
    path_ = path;
    readOnly_ = true;
    LogError("prefs: store " + path + ": " + NewerStoreText(version) +
             "; opened it read-only, changes will not be saved and the file is left as it is");
    return Attempt::Opened;
  }
  problem = NewerStoreText(version) + " and cannot be read here: " +
            (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)) + "; the file is left as it is";
  Close();
  return Attempt::Failed;
}

bool Prefs::OpenDamaged(const std::string& path, const std::string& problem) {
  const std::optional<std::string> aside = MoveAside(path);
  if (!aside) {
    OpenInMemory("store " + path + " is damaged (" + problem + ") and could not be moved aside");
    return false;
  }
  std::error_code ec;
  const std::string log = *aside + "-wal";
  const std::string found = fs::exists(*aside, ec) ? "; moved it aside to " + *aside
                            : fs::exists(log, ec)  ? "; moved its log aside to " + log
                                                   : "";
  const std::string what = "prefs: store " + path + " is unusable (" + problem + ")" + found;
  if (OpenRestored(path)) {
    LogError(what + "; restored the backup " + BackupPathOf(path));
    return true;
  }
  LogError(what + "; no usable backup, starting a fresh empty store");
  return OpenFresh(path);
}

bool Prefs::OpenRestored(const std::string& path) {
  const std::string backup = BackupPathOf(path);
  if (!IsUsableBackup(backup) || !CopyInto(backup, path)) return false;
  std::string problem;
  if (TryOpen(path, problem) == Attempt::Opened) return true;
  std::error_code ec;
  fs::remove(path, ec);  // only a copy: the backup itself is still there
  return false;
}

bool Prefs::OpenFresh(const std::string& path) {
  const std::string backup = BackupPathOf(path);
  std::error_code ec;
  // A damaged backup is kept for inspection, out of the way of the next one.
  const bool backupPresent = fs::exists(backup, ec);
  const bool backupUsable = backupPresent && IsUsableBackup(backup);
  if (backupPresent && !backupUsable) {
    const std::optional<std::string> aside = MoveAside(backup);
    if (aside) LogError("prefs: backup " + backup + " is damaged too; moved it aside to " + *aside);
  }
  std::string problem;
  if (TryOpen(path, problem) != Attempt::Opened) {
    OpenInMemory("could not start a fresh store at " + path + " (" + problem + ")");
    return false;
  }
  // A good backup that merely failed to copy (a full disk, say) must not be replaced by this empty store,
  // now or at the next start: it moves out of the way of later backups, under a name of its own.
  if (backupUsable) {
    const std::string kept = AsideName(backup, "unrestored");
    fs::rename(backup, kept, ec);
    LogError("prefs: backup " + backup + " could not be restored; " +
             (ec ? "left it in place (" + ec.message() + ")" : "kept it at " + kept));
    if (ec) return true;
  }
  Backup();
  return true;
}

bool Prefs::OpenInMemory(const std::string& reason) {
  if (!reason.empty()) LogError("prefs: " + reason + "; using an in-memory store, nothing will be kept");
  std::string problem;
  return TryOpen(kMemoryPath, problem) == Attempt::Opened;
}

bool Prefs::PrepareStatements() {
  // Prepared once per open, so a write costs one step and its commit.
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&get_, "SELECT value FROM prefs WHERE key = ?1"},
      {&set_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&all_, "SELECT key, value FROM prefs ORDER BY key"},
  };
  for (const auto& [statement, sql] : statements) {
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (rc != SQLITE_OK) return false;
  }
  return true;
}

// Copies the store with SQLite's online backup into a temporary file and renames it over the old backup,
// so a crash half-way leaves the previous backup whole.
void Prefs::Backup() const {
  if (!IsPersistent()) return;  // a newer version's backup is that version's own
  const std::string backup = BackupPathOf(path_);
  const std::string partial = backup + ".tmp";
  std::error_code ec;
  fs::remove(partial, ec);
  fs::remove(partial + "-journal", ec);
  sqlite3* target = nullptr;
  int rc = sqlite3_open_v2(partial.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_backup* copy = sqlite3_backup_init(target, "main", db_, "main");
    rc = copy ? sqlite3_backup_step(copy, -1) : sqlite3_errcode(target);
    if (copy && sqlite3_backup_finish(copy) != SQLITE_OK && rc == SQLITE_DONE) rc = sqlite3_errcode(target);
  }
  // The copy carries the store's WAL flag; a backup in rollback mode is one self-contained file.
  if (rc == SQLITE_DONE) rc = Exec(target, "PRAGMA journal_mode=DELETE");
  const std::string problem = rc == SQLITE_OK ? "" : (target ? sqlite3_errmsg(target) : sqlite3_errstr(rc));
  sqlite3_close(target);
  if (rc == SQLITE_OK) fs::rename(partial, backup, ec);
  if (rc != SQLITE_OK || ec) {
    const std::string why = ec ? ec.message() : problem;
    LogError("prefs: could not back up " + path_ + " to " + backup + " (" + why + ")");
    fs::remove(partial, ec);
  }
}

bool Prefs::FindRow(const std::string& key) const {
  if (!get_ || !BindText(get_, 1, key)) return false;
  const int rc = sqlite3_step(get_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    LogError("prefs: could not read \"" + key + "\": " + sqlite3_errmsg(db_));
  }
  return rc == SQLITE_ROW;
}

bool Prefs::StepWrite(sqlite3_stmt* statement, const std::string& key) {
  if (sqlite3_step(statement) == SQLITE_DONE) {
    ++writes_;
    return true;
  }
  LogError("prefs: could not write \"" + key + "\": " + sqlite3_errmsg(db_));
  if (batchDepth_ > 0) AbandonBatch("a write in it failed");
  return false;
}

// A batch is one move: once part of it failed, keeping the rest would save half a move.
void Prefs::AbandonBatch(const std::string& why) {
  if (inTransaction_ && !sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
  if (inTransaction_) {
    LogError("prefs: dropped a batch of writes to " + path_ + " (" + why + "); none of it was saved");
  }
  inTransaction_ = false;
  batchFailed_ = true;
}

bool Prefs::CheckOpenForWrite(const std::string& key) const {
  if (!db_) {
    LogError("prefs: the store is not open; \"" + key + "\" was not saved");
    return false;
  }
  if (readOnly_) {
    if (!std::exchange(refusalLogged_, true)) {
      LogError("prefs: store " + path_ + " is read-only; \"" + key + "\" and later changes are not saved");
    }
    return false;
  }
  if (batchDepth_ > 0 && batchFailed_) {
    LogError("prefs: the batch of writes failed earlier; \"" + key + "\" was not saved");
    return false;
  }
  return true;
}

void Prefs::BeginBatch() {
  if (batchDepth_++ > 0) return;
  batchFailed_ = false;
  if (!db_ || readOnly_) return;  // each write is refused on its own
  // IMMEDIATE takes the write lock now (waiting out another copy of the game), so no write in the batch
  // can fail later for want of it.
  if (Exec(db_, "BEGIN IMMEDIATE") == SQLITE_OK) {
    inTransaction_ = true;
    return;
  }
  LogError("prefs: could not start a batch of writes on " + path_ + " (" + sqlite3_errmsg(db_) +
           "); its writes will not be saved");
  batchFailed_ = true;
}

bool Prefs::EndBatch(bool keep) {
  if (batchDepth_ == 0) return false;
  if (!keep && !batchFailed_) AbandonBatch("its scope was left by an exception");
  if (--batchDepth_ > 0) return db_ && !readOnly_ && !batchFailed_;
  const bool hadTransaction = std::exchange(inTransaction_, false);
  return hadTransaction && !batchFailed_ && CommitTransaction();
}

bool Prefs::CommitTransaction() {
  if (Exec(db_, "COMMIT") == SQLITE_OK) return true;
  LogError("prefs: could not commit a batch of writes to " + path_ + " (" + sqlite3_errmsg(db_) +
           "); none of them were saved");
  if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
  return false;
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
  auto guard = ResetOnExit(get_);
  if (!FindRow(key)) return defaultValue;
  return ColumnInt(get_, 0).value_or(defaultValue);
}

bool Prefs::SetInt(const std::string& key, int value) {
  if (!CheckOpenForWrite(key)) return false;
  auto guard = ResetOnExit(set_);
  return BindText(set_, 1, key) && sqlite3_bind_int(set_, 2, value) == SQLITE_OK && StepWrite(set_, key);
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
  auto guard = ResetOnExit(get_);
  if (!FindRow(key) || sqlite3_column_type(get_, 0) != SQLITE_TEXT) return defaultValue;
  return ColumnText(get_, 0);
}

bool Prefs::SetString(const std::string& key, const std::string& value) {
  if (!CheckOpenForWrite(key)) return false;
  auto guard = ResetOnExit(set_);
  return BindText(set_, 1, key) && BindText(set_, 2, value) && StepWrite(set_, key);
}

bool Prefs::HasKey(const std::string& key) const {
  auto guard = ResetOnExit(get_);
  return FindRow(key);
}

bool Prefs::DeleteKey(const std::string& key) {
  if (!CheckOpenForWrite(key)) return false;
  auto guard = ResetOnExit(delete_);
  return BindText(delete_, 1, key) && StepWrite(delete_, key);
}

std::vector<Prefs::Entry> Prefs::All() const {
  std::vector<Entry> entries;
  if (!all_) return entries;
  auto guard = ResetOnExit(all_);
  while (sqlite3_step(all_) == SQLITE_ROW) {
    Entry entry;
    entry.key = ColumnText(all_, 0);
    if (const std::optional<int> number = ColumnInt(all_, 1)) {
      entry.intValue = *number;
    } else if (sqlite3_column_type(all_, 1) == SQLITE_TEXT) {
      entry.kind = Kind::Text;
      entry.textValue = ColumnText(all_, 1);
    } else {
      continue;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string Prefs::DefaultPath(const std::string& applicationName) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (xdg && xdg[0] == '/') {
    base = xdg;  // the XDG rules ignore a relative value
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.local/share";
  }
  return base + "/" + applicationName + "/prefs.db";
}

Prefs& Prefs::Current() {
  if (Prefs* current = CurrentSlot()) return *current;
  static Prefs fallback;
  if (!fallback.IsOpen()) fallback.Open(kMemoryPath);
  return fallback;
}

void Prefs::SetCurrent(Prefs* store) { CurrentSlot() = store; }

}  // namespace Engine
