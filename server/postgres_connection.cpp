/*
 * Turns libpq's return codes and raw pointers into exceptions and results that free themselves.
 * Both ways of running SQL hand libpq's answer to Check, which takes ownership first and then
 * returns or throws. Prepared statements are remembered per object, because the server keeps them
 * per session.
 */
#include "server/postgres_connection.h"

namespace Project::Service {
namespace {

// The first line of libpq's message: the rest repeats the statement, which may hold data.
std::string FirstLine(const char* message) {
  std::string text = message ? message : "";
  const size_t end = text.find('\n');
  return end == std::string::npos ? text : text.substr(0, end);
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& connection) {
  connection_ = PQconnectdb(connection.c_str());
  if (!connection_ || PQstatus(connection_) != CONNECTION_OK) {
    const std::string message = connection_ ? FirstLine(PQerrorMessage(connection_)) : "out of memory";
    // A throwing constructor never reaches the destructor, so the handle is freed here, after its
    // message has been copied. PQfinish accepts null.
    PQfinish(connection_);
    connection_ = nullptr;
    throw StoreError("cannot connect to PostgreSQL: " + message);
  }
  Execute("SET client_min_messages = warning");  // CREATE ... IF NOT EXISTS notices are not news
}

PostgresConnection::~PostgresConnection() { PQfinish(connection_); }

PostgresConnection::Result PostgresConnection::Check(PGresult* raw, const char* what) {
  Result result(raw, &PQclear);
  const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
  // A failure inside libpq, such as a lost connection, carries no SQLSTATE; the empty string then
  // makes IsRetryable false.
  const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
  throw Error(std::string("PostgreSQL ") + what + ": " + FirstLine(PQerrorMessage(connection_)), state ? state : "");
}

void PostgresConnection::Execute(const char* sql) { Check(PQexec(connection_, sql), "statement"); }

PostgresConnection::Result PostgresConnection::Run(const char* sql, const std::vector<std::string>& parameters) {
  // The lookup compares addresses, not text, so callers must pass the same constant each time.
  auto found = prepared_.find(sql);
  if (found == prepared_.end()) {
    const std::string name = "s" + std::to_string(prepared_.size() + 1);
    // Check throws before the name is stored, so a failed prepare is tried again on the next call.
    Check(PQprepare(connection_, name.c_str(), sql, static_cast<int>(parameters.size()), nullptr), "prepare");
    found = prepared_.emplace(sql, name).first;
  }
  std::vector<const char*> values;
  values.reserve(parameters.size());
  // These pointers borrow from parameters, which must stay unchanged until the call below returns.
  for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
  return Check(PQexecPrepared(connection_, found->second.c_str(), static_cast<int>(values.size()), values.data(),
                              nullptr, nullptr, 0),
               "statement");
}

bool PostgresConnection::IsGood() const {
  // A connection still inside a transaction, even a failed one, counts as unusable.
  return PQstatus(connection_) == CONNECTION_OK && PQtransactionStatus(connection_) == PQTRANS_IDLE;
}

}  // namespace Project::Service
