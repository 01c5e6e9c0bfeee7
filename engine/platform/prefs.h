#pragma once
// The per-device preference store: whole numbers and texts by key, in one SQLite table, one row per key.
// The file is in WAL mode with synchronous=NORMAL: a commit is in the log when the call returns, so a killed
// process loses nothing committed (a power cut may lose the last commits, never the file), and no commit
// waits for the disk except at the occasional checkpoint. A write outside a PrefsBatch commits at once;
// the writes inside one commit together when the outermost batch ends, or not at all.
// The file records its schema version (PRAGMA user_version) and that it is ours (PRAGMA application_id,
// kept by every later version): an older store is upgraded in place; a store from a newer version of the
// game is opened read-only and never moved, restored over or backed up over, so a downgrade does not reset
// the player. Opening keeps a backup copy of the last good store beside it and falls back to that copy
// when the store is damaged. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class PrefsBatch;

class Prefs {
 public:
  /// The kind of value a key holds.
  enum class Kind { Int, Text };
  /// One stored key with its value, as listed by All().
  struct Entry {
    std::string key;       ///< the key
    Kind kind = Kind::Int; ///< which of the two values is meaningful
    int intValue = 0;      ///< the value when kind is Int
    std::string textValue; ///< the value when kind is Text
  };

  /// The schema version this build reads and writes; a store with a higher one is opened read-only.
  static constexpr int kSchemaVersion = 1;
  /// The mark (PRAGMA application_id) by which a store file is known as ours, whatever its version.
  static constexpr int kApplicationId = 0x50726673;

  /// An unopened store; reads give defaults and writes are ignored until Open.
  Prefs() = default;
  /// Closes the store.
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  /// Opens the store at path (":memory:" for one that is never saved), recovering a damaged file from its
  /// backup; false when nothing on disk could be opened and an in-memory store stands in (a newer version's
  /// store opens read-only and answers true).
  bool Open(const std::string& path);
  /// Closes the store; a batch still open is committed first, so everything written is on disk.
  void Close();
  /// True while a store (on disk or in memory) is open.
  bool IsOpen() const;
  /// True when writes reach a file on disk: false for an in-memory store and for a read-only one.
  bool IsPersistent() const;
  /// True when the open file came from a newer version of the game: it is read, and writes are refused.
  bool IsReadOnly() const;
  /// Where the store lives: the path given to Open, or ":memory:".
  const std::string& Path() const;

  /// The whole number stored under key, or defaultValue when the key is absent or holds a text.
  int GetInt(const std::string& key, int defaultValue) const;
  /// Stores a whole number under key, replacing whatever the key held; false (logged) when not stored.
  bool SetInt(const std::string& key, int value);
  /// The text stored under key, or defaultValue when the key is absent or holds a number.
  std::string GetString(const std::string& key, const std::string& defaultValue) const;
  /// Stores a text under key, replacing whatever the key held; false (logged) when not stored.
  bool SetString(const std::string& key, const std::string& value);
  /// True when key holds a value of either kind.
  bool HasKey(const std::string& key) const;
  /// Removes key and its value (nothing happens when it is absent); false (logged) when it failed.
  bool DeleteKey(const std::string& key);
  /// Every key with its kind and value, sorted by key.
  std::vector<Entry> All() const;
  /// How many writes this store has taken: a screen showing a stored value reads it again only when
  /// this moved, instead of querying the store every frame.
  std::uint64_t writes() const { return writes_; }

  /// The open connection, for a versioned table of its own kept in the same file (the game records): its
  /// writes made inside a PrefsBatch belong to that batch's transaction. Null while closed.
  sqlite3* Database() const { return db_; }
  /// Before a write to such a table: false (logged, naming what) when the store takes no writes now.
  bool CanWrite(const std::string& what) const { return CheckOpenForWrite(what); }
  /// Steps a prepared write to such a table as the store's own writes are stepped: counted, and a failure
  /// is logged and drops the open batch, so a move is never half saved.
  bool StepTableWrite(sqlite3_stmt* statement, const std::string& what) { return StepWrite(statement, what); }

  /// The default store file: $XDG_DATA_HOME (or ~/.local/share)/<applicationName>/prefs.db.
  static std::string DefaultPath(const std::string& applicationName);
  /// The store the game uses; an in-memory one when the app has set none.
  static Prefs& Current();
  /// Makes store the one Current() returns (nullptr: the in-memory one again); the caller keeps it alive.
  static void SetCurrent(Prefs* store);

 private:
  friend class PrefsBatch;
  enum class Attempt { Opened, Corrupt, Failed };

  Attempt TryOpen(const std::string& path, std::string& problem);
  Attempt OpenReadOnly(const std::string& path, int version, std::string& problem);
  int Upgrade(int fromVersion, std::string& problem);
  void BeginBatch();
  bool EndBatch(bool keep);
  bool CommitTransaction();
  bool OpenDamaged(const std::string& path, const std::string& problem);
  bool OpenRestored(const std::string& path);
  bool OpenFresh(const std::string& path);
  bool OpenInMemory(const std::string& reason);
  bool PrepareStatements();
  void Backup() const;
  bool FindRow(const std::string& key) const;
  bool CheckOpenForWrite(const std::string& key) const;
  bool StepWrite(sqlite3_stmt* statement, const std::string& key);
  void AbandonBatch(const std::string& why);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* all_ = nullptr;
  std::string path_;
  bool readOnly_ = false;
  mutable bool refusalLogged_ = false;  // a read-only store says once that writes are refused
  std::uint64_t writes_ = 0;            // writes taken (see writes())
  int batchDepth_ = 0;                  // PrefsBatch scopes alive on this store
  bool inTransaction_ = false;          // the outermost batch's transaction is open
  bool batchFailed_ = false;            // a write or the start of the current batch failed: none of it is kept
};

}  // namespace Engine
