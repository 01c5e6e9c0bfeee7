// Two service instances on one PostgreSQL database, as several machines behind a load balancer run it:
// a score written through one is ranked the same when read through the other, and 200 writers spread
// over both lose no update.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "tests/server/service_harness.h"

namespace ServiceTesting {
namespace {

class SharedDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PostgresTestDatabase::Configured())
      GTEST_SKIP() << PostgresTestDatabase::kEnvironment << " names no test server (ctest's fixture sets it)";
    database_ = std::make_unique<PostgresTestDatabase>();
    Project::Service::ServiceSettings settings = TestSettings();
    settings.database = database_->Setting();
    one_ = std::make_unique<ServiceHarness>(settings);
    two_ = std::make_unique<ServiceHarness>(settings);
  }

  std::unique_ptr<PostgresTestDatabase> database_;
  std::unique_ptr<ServiceHarness> one_;
  std::unique_ptr<ServiceHarness> two_;
};

TEST_F(SharedDatabase, PostgresWriteThroughOneReadsTheSameThroughTheOther) {
  const int ann = one_->Create("Ann", 300);
  const int bob = two_->Create("Bob", 200);
  const int cid = one_->Create("Cid", 100);
  two_->Learn(cid, one_->SecretOf(cid));  // the player's game holds its secret wherever it writes
  ASSERT_EQ(two_->Write(cid, "Cid", 250, 4).status, 200);
  for (const ServiceHarness* service : {one_.get(), two_.get()}) {
    const Reply board = service->Query(20, cid);
    ASSERT_EQ(board.status, 200);
    ASSERT_EQ(board.body["users"].size(), 3u);
    EXPECT_EQ(board.body["users"][0]["_id_tmp"], ann);
    EXPECT_EQ(board.body["users"][1]["_id_tmp"], cid);
    EXPECT_EQ(board.body["users"][2]["_id_tmp"], bob);
    EXPECT_EQ(board.body["player"]["u_rank"], 2);
    EXPECT_EQ(board.body["player"]["score_tmp"], 250);
    EXPECT_EQ(board.body["player"]["avatar_tmp"], 4);
  }
}

TEST_F(SharedDatabase, PostgresTwoHundredWritersOnTwoInstancesLoseNoUpdate) {
  constexpr int kPlayers = 10;
  constexpr int kWriters = 200;
  std::vector<int> ids;
  for (int p = 0; p < kPlayers; ++p) {
    ids.push_back(one_->Create("P" + std::to_string(p), 0));
    two_->Learn(ids.back(), one_->SecretOf(ids.back()));
  }
  std::atomic<int> failures{0};
  std::vector<std::thread> writers;
  // Writer w raises player w % kPlayers to 1000 + w through instance w % 2: the same rows and the same
  // band counts written from two processes' worth of connections at once.
  for (int w = 0; w < kWriters; ++w)
    writers.emplace_back([&, w] {
      const ServiceHarness& service = w % 2 ? *two_ : *one_;
      if (service.Write(ids[static_cast<size_t>(w % kPlayers)], "P", 1000 + w, 0).status != 200) ++failures;
    });
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(failures.load(), 0);
  const nlohmann::json top = two_->Query(100, -1).body["users"];
  ASSERT_EQ(top.size(), static_cast<size_t>(kPlayers));
  for (size_t i = 0; i < top.size(); ++i) {
    // The best of player p is the last writer's: 1000 + (kWriters - kPlayers) + p, best first.
    EXPECT_EQ(top[i]["score_tmp"], 1000 + kWriters - 1 - static_cast<int>(i));
    EXPECT_EQ(one_->Query(1, top[i]["_id_tmp"]).body["player"]["u_rank"], static_cast<int>(i) + 1);
  }
}

}  // namespace
}  // namespace ServiceTesting
