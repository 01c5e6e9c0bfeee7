// Stopping the service lets the requests in progress finish: a query that the store is still answering
// when Stop is called gets its whole answer, Stop returns only after it, and nothing is accepted after.
#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>

#include "server/leaderboard_service.h"
#include "tests/server/service_harness.h"

namespace ServiceTesting {
namespace {

using namespace Project::Service;

// A store whose queries wait until the test lets them go, so a request can be held in flight.
class HeldStore : public LeaderboardStore {
 public:
  CreateResult Create(const PlayerCreate&, std::int64_t) override { return CreateResult{1, "", true}; }
  UpdateResult Update(const PlayerUpdate& update, const WriteRules&) override {
    return UpdateResult::Applied(update.score, "");
  }
  bool Reset(std::int32_t, const std::optional<std::string>&, std::optional<std::int32_t>, std::int64_t) override {
    return true;
  }
  BoardAnswer Query(int, std::int32_t id) override {
    std::unique_lock lock(mutex_);
    entered_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return released_; });
    BoardAnswer answer;
    answer.top.push_back(PlayerRow{1, 7, "Ann", 99, 2});
    answer.player = answer.top.front();
    answer.player.id = id;
    return answer;
  }
  void AddPlayers(const std::vector<NewPlayer>&) override {}
  std::int64_t PlayerCount() override { return 1; }

  void WaitUntilEntered() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return entered_; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool released_ = false;
};

TEST(ServiceShutdown, StopFinishesTheRequestsInProgress) {
  HeldStore store;
  LeaderboardService service(TestSettings(), store);
  const int port = service.Bind();
  ASSERT_GT(port, 0);
  service.Start();
  auto query = std::async(std::launch::async, [port] {
    httplib::Client client("127.0.0.1", port);
    return client.Post(
        "/leaderboard/top",
        EncodeForm({{"num", "20"}, {"id", "7"}, {"sort_type", "desc"}, {"token", ServiceHarness::kToken}}),
        "application/x-www-form-urlencoded");
  });
  store.WaitUntilEntered();
  auto stopped = std::async(std::launch::async, [&service] { service.Stop(); });
  // Stop waits for the held request.
  EXPECT_EQ(stopped.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
  store.Release();
  stopped.get();
  auto answer = query.get();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(nlohmann::json::parse(answer->body)["player"]["name_tmp"], "Ann");
  httplib::Client late("127.0.0.1", port);
  late.set_connection_timeout(2, 0);
  EXPECT_FALSE(late.Post("/leaderboard/top", "num=1", "application/x-www-form-urlencoded"));
}

}  // namespace
}  // namespace ServiceTesting
