// Writes that share a commit: none returns before a sync that began after its commit has ended, a failed
// sync fails its whole group (and nothing else), a write that throws fails alone, and the rank counts
// that a group sums per band come out as a full sort says, on SQLite and on PostgreSQL.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include "server/group_commit.h"
#include "server/leaderboard_store.h"
#include "server/sqlite_store.h"
#include "server/store_factory.h"
#include "tests/engine/platform/temp_dir.h"
#include "tests/server/backend_test.h"

namespace ServiceTesting {
namespace {

using Project::Service::GroupCommit;

// A pretend store: the batch numbers every write it commits, the sync notes the last number it covers.
struct Ledger {
  std::atomic<int> committed{0};
  std::atomic<int> synced{0};
  std::atomic<int> syncs{0};
  std::atomic<int> largestGroup{0};
  int failingSync = -1;  // the number of the sync that fails, or none

  GroupCommit Make() {
    return GroupCommit(
        [this](const std::vector<GroupCommit::Job*>& jobs) {
          largestGroup = std::max(largestGroup.load(), static_cast<int>(jobs.size()));
          for (GroupCommit::Job* job : jobs) job->work();
        },
        [this] {
          const int covers = committed.load();  // everything committed before the sync began
          std::this_thread::sleep_for(std::chrono::microseconds(300));
          if (++syncs == failingSync) throw std::runtime_error("the disk failed");
          int seen = synced.load();
          while (seen < covers && !synced.compare_exchange_weak(seen, covers)) {
          }
        });
  }
};

TEST(GroupCommit, NoWriteReturnsBeforeASyncThatBeganAfterItsCommit) {
  Ledger ledger;
  GroupCommit group = ledger.Make();
  std::atomic<int> early{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < 32; ++w)
    writers.emplace_back([&] {
      for (int i = 0; i < 40; ++i) {
        int mine = 0;
        group.Run([&] { mine = ++ledger.committed; });
        if (ledger.synced.load() < mine) ++early;
      }
    });
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(early.load(), 0);
  EXPECT_EQ(ledger.committed.load(), 32 * 40);
  EXPECT_GT(ledger.largestGroup.load(), 1);  // they did share commits
  EXPECT_LT(ledger.syncs.load(), 32 * 40);
}

TEST(GroupCommit, AFailedSyncFailsEveryWriteOfItsGroupAndOnlyThose) {
  Ledger ledger;
  ledger.failingSync = 1;
  GroupCommit group = ledger.Make();
  EXPECT_THROW(group.Run([&] { ++ledger.committed; }), std::runtime_error);
  EXPECT_NO_THROW(group.Run([&] { ++ledger.committed; }));
  EXPECT_EQ(ledger.synced.load(), 2);
}

TEST(GroupCommit, AWriteThatThrowsIsReportedToItsCallerAlone) {
  GroupCommit group([](const std::vector<GroupCommit::Job*>& jobs) {
    for (GroupCommit::Job* job : jobs) {
      try {
        job->work();
      } catch (...) {
        job->error = std::current_exception();
      }
    }
  },
                    [] {});
  std::atomic<int> failed{0}, passed{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < 16; ++w)
    writers.emplace_back([&, w] {
      for (int i = 0; i < 20; ++i) {
        try {
          group.Run([&] {
            if (w % 4 == 0) throw std::invalid_argument("refused");
          });
          ++passed;
        } catch (const std::invalid_argument&) {
          ++failed;
        }
      }
    });
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(failed.load(), 4 * 20);
  EXPECT_EQ(passed.load(), 12 * 20);
}

class GroupedStoreTest : public BackendTest {};

// Many writers at once, so groups hold many updates whose band changes overlap and cancel; every score
// is unique (score * 64 + player), so the expected order is a plain sort.
TEST_P(GroupedStoreTest, RanksMatchAFullSortAfterManyWritersAtOnce) {
  auto store = Project::Service::StoreFactory::Open(Settings());
  constexpr int kPlayers = 48;
  std::vector<int> ids, best(kPlayers, 0);
  for (int p = 0; p < kPlayers; ++p) ids.push_back(store->CreatePlayer("G" + std::to_string(p), p, 0));
  for (int p = 0; p < kPlayers; ++p) best[static_cast<size_t>(p)] = p;
  std::vector<std::thread> writers;
  for (int p = 0; p < kPlayers; ++p)
    writers.emplace_back([&, p] {
      std::mt19937 random(static_cast<unsigned>(p));
      for (int i = 0; i < 30; ++i) {
        // Mostly small rises (the coarse bands of a group then change together), some far jumps, some falls.
        const int step = random() % 5 == 0 ? static_cast<int>(random() % 400000) : static_cast<int>(random() % 3);
        const int score = (random() % 6 == 0 ? best[static_cast<size_t>(p)] / 64 / 2 : best[static_cast<size_t>(p)] / 64 + step) * 64 + p;
        const auto kept = store->UpdatePlayer(ids[static_cast<size_t>(p)], "", score, 0);
        ASSERT_TRUE(kept.has_value());
        best[static_cast<size_t>(p)] = std::max(best[static_cast<size_t>(p)], score);
        ASSERT_EQ(*kept, best[static_cast<size_t>(p)]);
      }
    });
  for (std::thread& writer : writers) writer.join();
  std::vector<int> order(kPlayers);
  for (int p = 0; p < kPlayers; ++p) order[static_cast<size_t>(p)] = p;
  std::sort(order.begin(), order.end(), [&](int a, int b) { return best[static_cast<size_t>(a)] > best[static_cast<size_t>(b)]; });
  for (size_t place = 0; place < order.size(); ++place) {
    const auto answer = store->Query(0, ids[static_cast<size_t>(order[place])]);
    EXPECT_EQ(answer.player.rank, static_cast<int>(place) + 1) << "player " << order[place];
    EXPECT_EQ(answer.player.score, best[static_cast<size_t>(order[place])]);
  }
}

// A write that throws inside a group (here a create whose player lost its sealed secret) fails alone: the
// group is run again with each write kept apart, and every other write of it is kept.
TEST(GroupedSqliteStore, AWriteThatThrowsFailsAloneAndTheRestOfItsGroupIsKept) {
  Engine::Testing::TempDir folder;
  const std::string path = folder.File("lb.db");
  Project::Service::SqliteStore store(path);
  const Project::Service::PlayerCreate broken{"Broken", 1, 0, "a-create-key-whose-secret-is-gone"};
  ASSERT_TRUE(store.Create(broken, 1).created);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE lb_players SET secret_sealed = NULL", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  constexpr int kWriters = 23;
  std::vector<int> ids;
  for (int p = 0; p < kWriters; ++p) ids.push_back(store.CreatePlayer("W" + std::to_string(p), p, 0));
  std::atomic<int> refused{0}, wrong{0};
  std::vector<std::thread> threads;
  threads.emplace_back([&] {
    for (int i = 0; i < 40; ++i) {
      try {
        store.Create(broken, 1);
      } catch (const Project::Service::StoreError&) {
        ++refused;
      }
    }
  });
  for (int p = 0; p < kWriters; ++p)
    threads.emplace_back([&, p] {
      for (int i = 1; i <= 40; ++i)
        if (store.UpdatePlayer(ids[static_cast<size_t>(p)], "", i * 64 + p, 0) != i * 64 + p) ++wrong;
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(refused.load(), 40);
  EXPECT_EQ(wrong.load(), 0);
  for (int p = 0; p < kWriters; ++p) {
    const auto answer = store.Query(0, ids[static_cast<size_t>(p)]);
    EXPECT_EQ(answer.player.score, 40 * 64 + p);
    EXPECT_EQ(answer.player.rank, kWriters - p);  // the broken player's 1 is last
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, GroupedStoreTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

}  // namespace
}  // namespace ServiceTesting
