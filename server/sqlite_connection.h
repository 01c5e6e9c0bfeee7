#pragma once
// SqliteConnection: one SQLite connection with its prepared statements, used by one thread at a time.
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Project::Service {

class SqliteConnection {
 public:
  /// Opens (and creates) the file in WAL mode with a busy timeout; throws StoreError.
  explicit SqliteConnection(const std::string& path);
  /// Finalises the statements and closes the connection.
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  /// Runs statements without parameters; throws StoreError.
  void Execute(const char* sql);
  /// One use of a cached prepared statement; reset when the use ends, so no read stays open.
  class Statement {
   public:
    Statement(SqliteConnection& connection, sqlite3_stmt* statement) : connection_(connection), statement_(statement) {}
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    /// Binds an integer to the 1-based parameter.
    Statement& Bind(int index, std::int64_t value);
    /// Binds a text to the 1-based parameter.
    Statement& Bind(int index, const std::string& value);
    /// Binds a text, or NULL for none.
    Statement& Bind(int index, const std::optional<std::string>& value);
    /// Steps; true while it gives a row; throws StoreError.
    bool Step();
    /// Column as an integer.
    std::int64_t Int(int column) const;
    /// Column as a text.
    std::string Text(int column) const;
    /// Column as a text, none for NULL.
    std::optional<std::string> OptionalText(int column) const;

   private:
    SqliteConnection& connection_;
    sqlite3_stmt* statement_;
  };

  /// The cached prepared statement for sql (a string constant), with its bindings cleared.
  Statement Prepare(const char* sql);
  /// True while a transaction is open (a failed statement may have ended it).
  bool InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }
  /// The id of the last inserted row.
  std::int64_t LastInsertId() const;
  /// Throws StoreError with the connection's message when code is an error.
  void Check(int code, const char* what) const;

 private:
  sqlite3* db_ = nullptr;
  std::map<const char*, sqlite3_stmt*> statements_;  // keyed by the literal's address: every sql is a constant
};

}  // namespace Project::Service
