#pragma once
// ServiceHarness: the real leaderboard service on a free loopback port, over a fresh SQLite file or a
// fresh PostgreSQL database, and a plain HTTP client that speaks its form bodies.
#include <httplib.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/leaderboard_service.h"
#include "server/leaderboard_store.h"
#include "server/service_settings.h"
#include "tests/engine/platform/temp_dir.h"
#include "tests/server/postgres_test_database.h"

namespace ServiceTesting {

enum class Backend { Sqlite, Postgres };

/// "Sqlite" or "Postgres", for test names.
std::string BackendName(Backend backend);
/// Prints the backend's name in test listings.
inline void PrintTo(Backend backend, std::ostream* out) { *out << BackendName(backend); }

/// A status and the body read as JSON (null when it is not JSON).
struct Reply {
  int status = 0;
  nlohmann::json body;
  std::string retryAfter;
  std::string error;  ///< why there is no status
};

/// Form fields in the order given.
using Fields = std::vector<std::pair<std::string, std::string>>;

/// The URL-encoded form of fields, in order.
std::string EncodeForm(const Fields& fields);

/// The settings the tests start from: the local token, any free port, generous write limits, no score
/// bounds.
Project::Service::ServiceSettings TestSettings();

/// The database (a file or a PostgreSQL database) that one test's services share.
class TestDatabase {
 public:
  /// A fresh database of backend; throws when PostgreSQL cannot be reached.
  explicit TestDatabase(Backend backend);
  /// The service's database setting for it.
  const std::string& Setting() const { return setting_; }

 private:
  Engine::Testing::TempDir folder_;
  std::unique_ptr<PostgresTestDatabase> postgres_;
  std::string setting_;
};

class ServiceHarness {
 public:
  /// The token TestSettings uses.
  static constexpr const char* kToken = "test-token-4c1d";

  /// Opens the store named by settings.database and serves it on a free port.
  /// clock, when given, is the time the score bound reads (milliseconds since the epoch).
  explicit ServiceHarness(Project::Service::ServiceSettings settings, std::function<std::int64_t()> clock = {});
  ~ServiceHarness();

  /// POSTs body to path; status 0 when the request did not get through.
  Reply Post(const std::string& path, const std::string& body, const httplib::Headers& headers = {}) const;
  /// A query with the client's fields.
  Reply Query(int num, int id) const;
  /// A create-or-update with the game's fields; an update carries the secret this harness was given
  /// for the player (by its create or a claim), a create none.
  Reply Write(int id, const std::string& name, long long score, int avatar) const;
  /// A create-or-update with the given secret and create key as the sixth and seventh fields.
  Reply WriteWith(int id, const std::string& name, long long score, int avatar, const std::string& secret,
                  const std::string& createKey) const;
  /// Creates a player and returns its id (0 when that failed).
  int Create(const std::string& name, long long score, int avatar = 0) const;
  /// The secret an answer gave for player id ("" when none has).
  std::string SecretOf(int id) const;
  /// Takes secret as player id's (one made through another instance on the same database).
  void Learn(int id, const std::string& secret) const;
  /// The port served.
  int Port() const { return service_->Port(); }
  /// The store served.
  Project::Service::LeaderboardStore& Store() { return *store_; }

 private:
  std::unique_ptr<Project::Service::LeaderboardStore> store_;
  std::unique_ptr<Project::Service::LeaderboardService> service_;
  mutable std::mutex secretsMutex_;
  mutable std::map<int, std::string> secrets_;  // the secrets the answers gave, by player id
  void Remember(const Reply& reply) const;
};

}  // namespace ServiceTesting
