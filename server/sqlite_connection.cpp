/*
 * Wraps one SQLite handle and turns its error codes into StoreError. Prepare hands out a
 * short-lived Statement over a cached sqlite3_stmt; the caller binds, steps and reads columns, and
 * its destructor resets the statement for the next use. The connection owns the cached statements,
 * so a Statement must not outlive it.
 */
#include "server/sqlite_connection.h"

#include "server/leaderboard_store.h"

namespace Project::Service {

SqliteConnection::SqliteConnection(const std::string& path) {
  // NOMUTEX drops SQLite's own lock on the connection, so callers must keep it to one thread at a
  // time.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // A failed open usually still gives a handle, which holds the message and must be closed; the
    // text is copied before that.
    const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("cannot open the SQLite database: " + message);
  }
  // Many readers and one writer at a time, across threads and processes; a writer that finds the file
  // busy waits instead of failing.
  sqlite3_busy_timeout(db_, 5000);
  try {
    // FULL: a commit is synced to disk before it returns, so nothing answered can be lost to a crash.
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
  } catch (const StoreError&) {  // a file that is no database fails here; the destructor will not run
    sqlite3_close(db_);
    throw;
  }
}

SqliteConnection::~SqliteConnection() {
  // sqlite3_close refuses to close while statements are unfinalised, so they go first.
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

void SqliteConnection::Execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : sqlite3_errmsg(db_);
    sqlite3_free(error);
    throw StoreError("SQLite: " + message);
  }
}

// Two live uses of the same sql would share one sqlite3_stmt, so the first must end before the
// next Prepare of it.
SqliteConnection::Statement SqliteConnection::Prepare(const char* sql) {
  auto found = statements_.find(sql);
  if (found != statements_.end()) {
    // A reset keeps the old bindings; without this a parameter left unbound would carry the last
    // use's value.
    sqlite3_clear_bindings(found->second);
    return Statement(*this, found->second);
  }
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr), "prepare");
  statements_.emplace(sql, statement);
  return Statement(*this, statement);
}

SqliteConnection::Statement::~Statement() { sqlite3_reset(statement_); }

SqliteConnection::Statement& SqliteConnection::Statement::Bind(int index, std::int64_t value) {
  connection_.Check(sqlite3_bind_int64(statement_, index, value), "bind");
  return *this;
}

SqliteConnection::Statement& SqliteConnection::Statement::Bind(int index, const std::string& value) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so value may be a temporary.
  connection_.Check(
      sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT), "bind");
  return *this;
}

SqliteConnection::Statement& SqliteConnection::Statement::Bind(int index, const std::optional<std::string>& value) {
  if (value) return Bind(index, *value);
  connection_.Check(sqlite3_bind_null(statement_, index), "bind");
  return *this;
}

// Errors found while running, such as a broken UNIQUE constraint, are thrown from here.
bool SqliteConnection::Statement::Step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  connection_.Check(code, "step");
  return false;
}

std::int64_t SqliteConnection::Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

std::string SqliteConnection::Statement::Text(int column) const {
  // The text is fetched before its length, since fetching may convert the value and change its
  // byte count. NULL gives an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

std::optional<std::string> SqliteConnection::Statement::OptionalText(int column) const {
  if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
  return Text(column);
}

std::int64_t SqliteConnection::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

// The message is that of the connection's latest failure, so call this straight after the call
// that returned code.
void SqliteConnection::Check(int code, const char* what) const {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
  throw StoreError(std::string("SQLite ") + what + ": " + sqlite3_errmsg(db_));
}

}  // namespace Project::Service
