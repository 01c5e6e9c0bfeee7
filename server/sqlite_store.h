#pragma once
// SqliteStore: the leaderboard in one SQLite file (WAL). Writes go through one writer connection in
// immediate transactions (so several processes on one file also take turns); creates and updates that
// arrive together share a transaction (group commit, a savepoint each), and no write returns before the
// log holding its commit is synced, one sync serving all the commits written meanwhile. Reads use a pool
// of reader connections, each read one snapshot.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/group_commit.h"
#include "server/leaderboard_store.h"
#include "server/rank_tree.h"
#include "server/sqlite_connection.h"

namespace Project::Service {

class FileSync;

class SqliteStore : public LeaderboardStore {
 public:
  /// The schema version this program writes and reads.
  static constexpr std::int64_t kSchemaVersion = 2;
  /// The room the write-ahead log gets when the store opens (zeros after its frames are no frames).
  static constexpr std::size_t kLogBytes = 32u << 20;

  /// Opens or creates the file and its schema; throws StoreError (a newer schema, a file that is not a
  /// database) without changing the file.
  explicit SqliteStore(const std::string& path);
  ~SqliteStore() override;

  CreateResult Create(const PlayerCreate& player, std::int64_t nowMs) override;
  UpdateResult Update(const PlayerUpdate& update, const WriteRules& rules) override;
  bool Reset(std::int32_t id, const std::optional<std::string>& name, std::optional<std::int32_t> score,
             std::int64_t nowMs) override;
  BoardAnswer Query(int count, std::int32_t id) override;
  void AddPlayers(const std::vector<NewPlayer>& players) override;
  std::int64_t PlayerCount() override;

 private:
  class Reader;

  void CreateSchema();
  static void Migrate(SqliteConnection& db);
  std::int64_t NextSequence(std::int64_t count);
  void ApplyBandChanges(std::optional<std::int64_t> oldKey, std::int64_t newKey);
  void AddToBand(const RankTree::BandDelta& change);
  template <typename Work>
  auto Write(Work&& work);
  template <typename Work>
  auto Grouped(Work&& work);
  void RunGroup(const std::vector<GroupCommit::Job*>& jobs);
  bool RunGroupOnce(const std::vector<GroupCommit::Job*>& jobs, bool apart);
  void SyncLog();
  void ReserveLog();
  template <typename Work>
  auto Read(Work&& work);
  std::unique_ptr<SqliteConnection> TakeReader();
  void ReturnReader(std::unique_ptr<SqliteConnection> reader);

  std::string path_;
  bool inMemory_ = false;  // one connection for everything: a memory database is private to it
  std::mutex writerMutex_;
  std::unique_ptr<SqliteConnection> writer_;
  bool grouping_ = false;                     // in a group: band changes are gathered, not written
  std::vector<RankTree::BandDelta> jobBands_;  // the changes of the group's write being run
  std::unique_ptr<FileSync> log_;  // syncs the write-ahead log (none for a memory database)
  GroupCommit group_{[this](const std::vector<GroupCommit::Job*>& jobs) { RunGroup(jobs); },
                     [this] { SyncLog(); }};
  std::mutex readersMutex_;
  std::vector<std::unique_ptr<SqliteConnection>> idleReaders_;
};

}  // namespace Project::Service
