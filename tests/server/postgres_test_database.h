#pragma once
// PostgresTestDatabase: a fresh database of its own on the test PostgreSQL server named by
// BLOCKPUZZLE_TEST_POSTGRES (a libpq connection string), dropped when the test ends, so tests that run
// at the same time never see each other's players.
#include <string>

namespace ServiceTesting {

class PostgresTestDatabase {
 public:
  /// The environment variable that names the test server.
  static constexpr const char* kEnvironment = "BLOCKPUZZLE_TEST_POSTGRES";

  /// True when the environment names a test server.
  static bool Configured();
  /// Creates the database; throws std::runtime_error when the server cannot be reached.
  PostgresTestDatabase();
  /// Drops the database, closing whatever is still connected to it.
  ~PostgresTestDatabase();
  PostgresTestDatabase(const PostgresTestDatabase&) = delete;
  PostgresTestDatabase& operator=(const PostgresTestDatabase&) = delete;

  /// The connection string of the new database, as the service's database setting.
  const std::string& Setting() const { return setting_; }

 private:
  std::string server_;
  std::string name_;
  std::string setting_;
};

}  // namespace ServiceTesting
