/*
 * Keeps finished games as rows of an SQLite table inside the preference store's own database.
 * Reads ask Version() first, so a store without the table yields nothing; writes go through
 * Writable(), which lets Prepare() create the table and then checks its version. Prepare() and
 * Add() each open a PrefsBatch and commit it last, so an early return on failure leaves that batch
 * uncommitted.
 */
#include "game/foundation/game_record_store.h"

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_batch.h"

namespace Project::Game {
namespace {
constexpr const char* kTable = "game_records";

// A prepared statement that finalizes itself.
class Statement {
 public:
  // A null database leaves the handle null without a log line, while a failed prepare logs
  // SQLite's message. Callers test the object before stepping it.
  Statement(sqlite3* db, const char* sql) {
    if (db && sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK) {
      Engine::LogError(std::string("game records: cannot prepare (") + sqlite3_errmsg(db) + ")");
      s_ = nullptr;
    }
  }
  // sqlite3_finalize does nothing on a null handle, so a failed prepare needs no special case.
  ~Statement() { sqlite3_finalize(s_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return s_; }
  explicit operator bool() const { return s_ != nullptr; }

 private:
  sqlite3_stmt* s_ = nullptr;
};

// SQLite gives a null pointer for an SQL NULL, and its text buffer lasts only until the next step
// or finalize, so the value is copied into a string here.
std::string Column(sqlite3_stmt* s, int i) {
  const unsigned char* text = sqlite3_column_text(s, i);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// Reads by position: the indices 0 to 9 must match the order of kColumns.
GameRecordRow ReadRow(sqlite3_stmt* s) {
  GameRecordRow row;
  row.game = Column(s, 0);
  const int mode = sqlite3_column_int(s, 1);
  // A stored number outside 1 to 5, such as 7, is not cast but reads as CLASSIC.
  row.mode = (mode >= 1 && mode <= 5) ? static_cast<GameMode>(mode) : GameMode::CLASSIC;
  row.score = sqlite3_column_int64(s, 2);
  row.lines = sqlite3_column_int64(s, 3);
  row.moves = sqlite3_column_int64(s, 4);
  row.bestRun = sqlite3_column_int64(s, 5);
  row.seconds = sqlite3_column_double(s, 6);
  row.started = sqlite3_column_int64(s, 7);
  row.ended = sqlite3_column_int64(s, 8);
  row.replay = Column(s, 9);
  return row;
}

constexpr const char* kColumns = "game, mode, score, lines, moves, best_run, seconds, started, ended, replay";
}  // namespace

int GameRecordStore::Version() const {
  // A store from before the records has no version table: that is version 0, not a fault.
  Statement exists(store_.Database(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'record_tables'");
  if (!exists || sqlite3_step(exists.get()) != SQLITE_ROW) return 0;
  Statement s(store_.Database(), "SELECT version FROM record_tables WHERE name = ?1");
  if (!s) return 0;  // no version table yet: a store from before the records
  sqlite3_bind_text(s.get(), 1, kTable, -1, SQLITE_STATIC);
  return sqlite3_step(s.get()) == SQLITE_ROW ? sqlite3_column_int(s.get(), 0) : 0;
}

bool GameRecordStore::Prepare() {
  // True here does not promise a table: with no database or a read-only store nothing is created,
  // and Writable() finds that out by asking for the version again.
  if (!store_.Database() || store_.IsReadOnly() || Version() != 0) return true;
  Engine::PrefsBatch batch(store_);  // the table and its version arrive together
  if (!store_.CanWrite("the game-record table")) return false;
  static constexpr const char* kCreate[] = {
      "CREATE TABLE IF NOT EXISTS record_tables (name TEXT PRIMARY KEY, version INTEGER NOT NULL)",
      "CREATE TABLE IF NOT EXISTS game_records (id INTEGER PRIMARY KEY AUTOINCREMENT, game TEXT NOT NULL UNIQUE, "
      "mode INTEGER NOT NULL, score INTEGER NOT NULL, lines INTEGER NOT NULL, moves INTEGER NOT NULL, "
      "best_run INTEGER NOT NULL, seconds REAL NOT NULL, started INTEGER NOT NULL, ended INTEGER NOT NULL, "
      "replay TEXT NOT NULL)",
      "INSERT OR REPLACE INTO record_tables (name, version) VALUES ('game_records', 1)",
  };
  static_assert(kTableVersion == 1, "an upgrade step goes here with the next version");
  // Each statement is prepared only after the one before it has run, because the INSERT cannot
  // compile until record_tables exists.
  for (const char* sql : kCreate) {
    Statement s(store_.Database(), sql);
    if (!s || !store_.StepTableWrite(s.get(), "the game-record table")) return false;
  }
  if (!batch.Commit()) return false;
  Engine::LogInfo("game records: table created (version 1)");
  return true;
}

bool GameRecordStore::Writable(const std::string& what) {
  if (!Prepare()) return false;
  const int version = Version();
  // Version 0 after Prepare() means there is still no table, which is refused here without a log
  // line; only a newer table is reported.
  if (version != kTableVersion) {
    if (version > kTableVersion)
      Engine::LogError("game records: the table is from a newer game (version " + std::to_string(version) +
                       "); " + what + " was not saved");
    return false;
  }
  return store_.CanWrite(what);
}

bool GameRecordStore::Add(const GameRecordRow& row) {
  const std::string what = "the record of game " + row.game;
  Engine::PrefsBatch batch(store_);  // the caller's batch, when it has one, holds the row with its save
  if (!Writable(what)) return false;
  // A known game id updates its existing row. The id and started are left out of the update, so a
  // continued game keeps its first start time and its place in the order.
  Statement s(store_.Database(),
              "INSERT INTO game_records (game, mode, score, lines, moves, best_run, seconds, started, ended, replay) "
              "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) ON CONFLICT(game) DO UPDATE SET mode = excluded.mode, "
              "score = excluded.score, lines = excluded.lines, moves = excluded.moves, best_run = excluded.best_run, "
              "seconds = excluded.seconds, ended = excluded.ended, replay = excluded.replay");
  if (!s) return false;
  sqlite3_bind_text(s.get(), 1, row.game.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(s.get(), 2, static_cast<int>(row.mode));
  sqlite3_bind_int64(s.get(), 3, row.score);
  sqlite3_bind_int64(s.get(), 4, row.lines);
  sqlite3_bind_int64(s.get(), 5, row.moves);
  sqlite3_bind_int64(s.get(), 6, row.bestRun);
  sqlite3_bind_double(s.get(), 7, row.seconds);
  sqlite3_bind_int64(s.get(), 8, row.started);
  sqlite3_bind_int64(s.get(), 9, row.ended);
  sqlite3_bind_text(s.get(), 10, row.replay.c_str(), -1, SQLITE_TRANSIENT);
  if (!store_.StepTableWrite(s.get(), what)) return false;
  // Old games keep their numbers; only the newest keep the replay, which is most of a row's size.
  Statement trim(store_.Database(),
                 "UPDATE game_records SET replay = '' WHERE replay <> '' AND id NOT IN "
                 "(SELECT id FROM game_records ORDER BY id DESC LIMIT ?1)");
  // The newest are counted by id over all rows, with or without a replay. With kKeptReplays at 10
  // and ids 1 to 12, rows 1 and 2 lose their replay text.
  if (!trim) return false;
  sqlite3_bind_int(trim.get(), 1, kKeptReplays);
  if (!store_.StepTableWrite(trim.get(), what)) return false;
  return batch.Commit();
}

std::vector<GameRecordRow> GameRecordStore::All() const {
  std::vector<GameRecordRow> rows;
  // Version 0 stops here, since preparing the SELECT without its table would fail and log an
  // error.
  if (Version() < kTableVersion) return rows;  // a newer table still has these columns
  const std::string sql = std::string("SELECT ") + kColumns + " FROM game_records ORDER BY id";
  Statement s(store_.Database(), sql.c_str());
  if (!s) return rows;
  while (sqlite3_step(s.get()) == SQLITE_ROW) rows.push_back(ReadRow(s.get()));
  return rows;
}

std::optional<GameRecordRow> GameRecordStore::LastWithReplay() const {
  if (Version() < kTableVersion) return std::nullopt;
  const std::string sql =
      std::string("SELECT ") + kColumns + " FROM game_records WHERE replay <> '' ORDER BY id DESC LIMIT 1";
  Statement s(store_.Database(), sql.c_str());
  if (!s || sqlite3_step(s.get()) != SQLITE_ROW) return std::nullopt;
  return ReadRow(s.get());
}

}  // namespace Project::Game
