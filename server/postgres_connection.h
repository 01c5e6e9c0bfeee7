#pragma once
// PostgresConnection: one libpq connection used by one thread at a time, with its statements prepared
// on first use. Every value travels as a parameter, never inside the SQL text.
#include <libpq-fe.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/leaderboard_store.h"

namespace Project::Service {

class PostgresConnection {
 public:
  /// A failed statement, with its SQLSTATE so that a caller can retry a deadlock or serialisation failure.
  class Error : public StoreError {
   public:
    Error(const std::string& message, std::string sqlState) : StoreError(message), sqlState_(std::move(sqlState)) {}
    /// True for the failures that succeed when the transaction is simply run again.
    bool IsRetryable() const { return sqlState_ == "40001" || sqlState_ == "40P01"; }

   private:
    std::string sqlState_;
  };

  /// A statement's result, freed with it.
  using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

  /// Connects; throws StoreError (the message never holds the connection string, which may hold a password).
  explicit PostgresConnection(const std::string& connection);
  ~PostgresConnection();
  PostgresConnection(const PostgresConnection&) = delete;
  PostgresConnection& operator=(const PostgresConnection&) = delete;

  /// Runs SQL without parameters (several statements allowed); throws Error.
  void Execute(const char* sql);
  /// Runs sql (a string constant, prepared once per connection) with text parameters; throws Error.
  Result Run(const char* sql, const std::vector<std::string>& parameters);
  /// True while the connection is usable.
  bool IsGood() const;

 private:
  Result Check(PGresult* result, const char* what);

  PGconn* connection_ = nullptr;
  std::map<const char*, std::string> prepared_;  // statement name by SQL text (keyed by its address)
};

}  // namespace Project::Service
