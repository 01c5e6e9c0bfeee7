#pragma once
// PostgresStore: the leaderboard in a PostgreSQL database that many service processes may share. Each
// write is one transaction that locks the player's row and notes the band count changes it makes in
// rows of its own connection, so concurrent writers neither lose an update nor wait on each other; a
// folder moves the noted changes into the band counts a few times a second. Each read is one snapshot,
// counting the band counts and the noted changes together.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/leaderboard_store.h"
#include "server/postgres_connection.h"

namespace Project::Service {

class PostgresStore : public LeaderboardStore {
 public:
  /// The schema version this program writes and reads.
  static constexpr std::int64_t kSchemaVersion = 3;

  /// Connects (connection: a libpq URI or key=value string) and creates or checks the schema, with at
  /// most poolSize connections at once; throws StoreError.
  PostgresStore(const std::string& connection, int poolSize);
  ~PostgresStore() override;

  CreateResult Create(const PlayerCreate& player, std::int64_t nowMs) override;
  UpdateResult Update(const PlayerUpdate& update, const WriteRules& rules) override;
  bool Reset(std::int32_t id, const std::optional<std::string>& name, std::optional<std::int32_t> score,
             std::int64_t nowMs) override;
  BoardAnswer Query(int count, std::int32_t id) override;
  void AddPlayers(const std::vector<NewPlayer>& players) override;
  std::int64_t PlayerCount() override;

  /// The libpq connection string in a service database setting ("postgresql:key=value ..." loses its prefix).
  static std::string ConnectionString(const std::string& setting);

 private:
  class Lease;

  template <typename Work>
  auto Transaction(const char* begin, Work&& work);
  std::unique_ptr<PostgresConnection> Take();
  void Give(std::unique_ptr<PostgresConnection> connection);
  void CreateSchema();
  void FoldUntilStopped();
  static void Fold(PostgresConnection& db);

  std::string connection_;
  int poolSize_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<PostgresConnection>> idle_;
  int open_ = 0;
  static constexpr int kFoldMs = 100;
  std::mutex foldMutex_;
  std::condition_variable foldWake_;
  bool stopping_ = false;
  std::thread folder_;  // last: started once everything above is ready
};

}  // namespace Project::Service
