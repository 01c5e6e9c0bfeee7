#pragma once
// The per-device preference store: whole numbers and texts by key, in one SQLite table, one row per key.
// Every write is its own committed transaction, so a crash loses nothing already written. Opening keeps a
// backup copy of the last good store beside it and falls back to that copy when the store is damaged.
// Main thread only.
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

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

  /// An unopened store; reads give defaults and writes are ignored until Open.
  Prefs() = default;
  /// Closes the store.
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  /// Opens the store at path (":memory:" for one that is never saved), recovering a damaged file from its
  /// backup; false when nothing on disk could be opened and an in-memory store stands in.
  bool Open(const std::string& path);
  /// Closes the store (everything written is already on disk).
  void Close();
  /// True while a store (on disk or in memory) is open.
  bool IsOpen() const;
  /// Where the store lives: the path given to Open, or ":memory:".
  const std::string& Path() const;

  /// The whole number stored under key, or defaultValue when the key is absent or holds a text.
  int GetInt(const std::string& key, int defaultValue) const;
  /// Stores a whole number under key, replacing whatever the key held.
  void SetInt(const std::string& key, int value);
  /// The text stored under key, or defaultValue when the key is absent or holds a number.
  std::string GetString(const std::string& key, const std::string& defaultValue) const;
  /// Stores a text under key, replacing whatever the key held.
  void SetString(const std::string& key, const std::string& value);
  /// True when key holds a value of either kind.
  bool HasKey(const std::string& key) const;
  /// Removes key and its value (nothing happens when it is absent).
  void DeleteKey(const std::string& key);
  /// Every key with its kind and value, sorted by key.
  std::vector<Entry> All() const;

  /// The default store file: $XDG_DATA_HOME (or ~/.local/share)/<applicationName>/prefs.db.
  static std::string DefaultPath(const std::string& applicationName);
  /// The store the game uses; an in-memory one when the app has set none.
  static Prefs& Current();
  /// Makes store the one Current() returns (nullptr: the in-memory one again); the caller keeps it alive.
  static void SetCurrent(Prefs* store);

 private:
  enum class Attempt { Opened, Corrupt, Failed };

  Attempt TryOpen(const std::string& path, std::string& problem);
  bool OpenDamaged(const std::string& path, const std::string& problem);
  bool OpenRestored(const std::string& path);
  bool OpenFresh(const std::string& path);
  bool OpenInMemory(const std::string& reason);
  bool PrepareStatements();
  void Backup() const;
  bool FindRow(const std::string& key) const;
  bool CheckOpenForWrite(const std::string& key) const;
  bool StepWrite(sqlite3_stmt* statement, const std::string& key);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* all_ = nullptr;
  std::string path_;
};

}  // namespace Engine
