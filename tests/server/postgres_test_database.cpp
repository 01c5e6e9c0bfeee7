/*
 * Gives each object a database of its own: the constructor creates it under a unique name and the
 * destructor drops it. Both go through Run, which opens a connection to the server for a single
 * statement and throws when it fails.
 */
#include "tests/server/postgres_test_database.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

namespace ServiceTesting {
namespace {

void Run(const std::string& server, const std::string& sql) {
  PGconn* connection = PQconnectdb(server.c_str());
  if (PQstatus(connection) != CONNECTION_OK) {
    // Copied before PQfinish, which frees the connection together with its message.
    const std::string message = PQerrorMessage(connection);
    PQfinish(connection);
    throw std::runtime_error("the test PostgreSQL server cannot be reached: " + message);
  }
  PGresult* result = PQexec(connection, sql.c_str());
  // This status means success without rows, so Run suits commands but not queries.
  const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
  const std::string message = PQerrorMessage(connection);
  PQclear(result);
  PQfinish(connection);
  if (!ok) throw std::runtime_error(sql + ": " + message);
}

}  // namespace

bool PostgresTestDatabase::Configured() {
  const char* server = std::getenv(kEnvironment);
  // A variable that is set but empty counts as not set.
  return server && *server;
}

PostgresTestDatabase::PostgresTestDatabase() {
  if (!Configured()) throw std::runtime_error(std::string(kEnvironment) + " is not set");
  server_ = std::getenv(kEnvironment);
  // The process id keeps parallel test programs apart and the counter keeps objects within one
  // program apart: process 4711 starts with lbtest_4711_1.
  static std::atomic<int> counter{0};
  // Made of digits only, so it can stand in the SQL text (a database name cannot be a parameter).
  name_ = "lbtest_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
  Run(server_, "CREATE DATABASE \"" + name_ + "\"");
  setting_ = "postgresql:" + server_ + " dbname=" + name_;
}

PostgresTestDatabase::~PostgresTestDatabase() {
  // A destructor must not let an exception out, so a failed drop ends here.
  try {
    Run(server_, "DROP DATABASE IF EXISTS \"" + name_ + "\" WITH (FORCE)");
  } catch (const std::exception&) {  // the server is gone with everything on it
  }
}

}  // namespace ServiceTesting
