// The stores against a plain sort: after bulk adds, creations and random score changes, every player's
// rank from the band counts equals its place in a full sort, on SQLite and on PostgreSQL; a database
// from a newer program or a file that is no database is refused and left as it was.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <tuple>

#include "server/postgres_store.h"
#include "server/sqlite_store.h"
#include "server/store_factory.h"
#include "tests/server/backend_test.h"
#include "tests/server/service_harness.h"

namespace ServiceTesting {
namespace {

using Project::Service::LeaderboardStore;
using Project::Service::StoreError;

class StoreTest : public BackendTest {
 protected:
  std::unique_ptr<LeaderboardStore> Open() const { return Project::Service::StoreFactory::Open(Settings()); }
};

// The reference answer for one player, kept in step with the store by hand and sorted at the end.
struct Model {
  int id;
  int score;
  long order;  // when the score was reached
};

TEST_P(StoreTest, RanksMatchAFullSort) {
  auto store = Open();
  // A fixed seed gives the same adds and updates on each run, so a failure can be repeated.
  std::mt19937 random(7);
  // Scores from a small range so that ties are common, and a few far apart so that many bands are used.
  auto score = [&] {
    return random() % 4 == 0 ? static_cast<int>(random() % 2000000000) : static_cast<int>(random() % 50);
  };
  std::vector<Project::Service::NewPlayer> bulk;
  for (int i = 0; i < 300; ++i) bulk.push_back({"B" + std::to_string(i), score(), 0});
  store->AddPlayers(bulk);
  long clock = 0;
  std::vector<Model> model;
  // Relies on AddPlayers numbering an empty database from 1 in the order of the vector, as it
  // returns no ids.
  for (int i = 0; i < 300; ++i) model.push_back({i + 1, bulk[static_cast<size_t>(i)].score, ++clock});
  for (int i = 0; i < 50; ++i) {
    const int s = score();
    model.push_back({store->CreatePlayer("C", s, 0), s, ++clock});
  }
  for (int i = 0; i < 400; ++i) {
    Model& m = model[random() % model.size()];
    const int s = random() % 3 == 0 ? m.score : score();  // equal and lower scores too
    // The store keeps the better score: with 40 stored, an update to 12 must answer 40.
    ASSERT_EQ(store->UpdatePlayer(m.id, "", s, 1), std::max(m.score, s));
    // Only a strictly higher score moves the clock; repeating the same score keeps the older place
    // among ties.
    if (s > m.score) m = {m.id, s, ++clock};
  }
  // The crossed fields sort scores downwards and orders upwards: score 30 reached at 5 comes
  // before 30 reached at 9, and both come before 20 reached at 1.
  std::sort(model.begin(), model.end(),
            [](const Model& a, const Model& b) { return std::tie(b.score, a.order) < std::tie(a.score, b.order); });
  const auto top = store->Query(100, -1).top;
  ASSERT_EQ(top.size(), 100u);
  for (size_t i = 0; i < model.size(); ++i) {
    const auto answer = store->Query(0, model[i].id);
    EXPECT_EQ(answer.player.rank, static_cast<int>(i) + 1) << "player " << model[i].id;
    EXPECT_EQ(answer.player.score, model[i].score);
    if (i < top.size()) {
      EXPECT_EQ(top[i].id, model[i].id) << i;
    }
  }
  EXPECT_EQ(store->PlayerCount(), static_cast<std::int64_t>(model.size()));
}

TEST_P(StoreTest, KeepsPlayersAcrossReopening) {
  int id = 0;
  {
    // The inner scope destroys this store before the next Open, so the second one can only answer
    // from the database.
    auto store = Open();
    id = store->CreatePlayer("Ann", 42, 3);
  }
  auto store = Open();
  const auto answer = store->Query(20, id);
  EXPECT_EQ(answer.player.name, "Ann");
  EXPECT_EQ(answer.player.score, 42);
  EXPECT_EQ(answer.player.rank, 1);
  // Numbering must carry on after a reopen, not start over at an id already in use.
  EXPECT_NE(store->CreatePlayer("Bob", 1, 0), id);
}

// Changes the database behind the store's back through the plain client library. The statement
// must return no rows, since PostgreSQL reports PGRES_COMMAND_OK only for those.
void RunSql(Backend backend, const std::string& setting, const char* sql) {
  if (backend == Backend::Sqlite) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(setting.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    return;
  }
  PGconn* connection = PQconnectdb(Project::Service::PostgresStore::ConnectionString(setting).c_str());
  PGresult* result = PQexec(connection, sql);
  EXPECT_EQ(PQresultStatus(result), PGRES_COMMAND_OK) << PQerrorMessage(connection);
  PQclear(result);
  PQfinish(connection);
}

TEST_P(StoreTest, RefusesASchemaFromANewerProgram) {
  // The temporary store is gone at the end of this statement, before RunSql connects.
  Open()->CreatePlayer("Ann", 42, 3);
  RunSql(GetParam(), database_->Setting(), "UPDATE lb_meta SET value = 99 WHERE key = 'schema_version'");
  EXPECT_THROW(Open(), StoreError);
  RunSql(GetParam(), database_->Setting(), "UPDATE lb_meta SET value = 1 WHERE key = 'schema_version'");
  EXPECT_EQ(Open()->Query(20, 1).player.name, "Ann");  // nothing was lost on the way
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SqliteStore, RefusesAFileThatIsNoDatabaseAndLeavesItAlone) {
  Engine::Testing::TempDir folder;
  const std::string path = folder.File("leaderboard.db");
  // Long enough to hold a whole SQLite header, so it is the content and not a short length that
  // gets refused.
  const std::string garbage = "this is the player's notes file, not a database\n" + std::string(5000, 'z');
  // The temporary stream closes here, which puts all bytes on disk before the store opens the
  // path.
  std::ofstream(path, std::ios::binary) << garbage;
  EXPECT_THROW(Project::Service::SqliteStore store(path), StoreError);
  EXPECT_EQ(Contents(path), garbage);
}

}  // namespace
}  // namespace ServiceTesting
