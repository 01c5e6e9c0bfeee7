// The limits on writes: a burst, then 429 with a JSON error and Retry-After, per client address (through
// a trusted proxy's X-Forwarded-For) with a tighter one for creates, and per player; a request without
// the token spends nothing; queries are not limited.
#include <gtest/gtest.h>

#include "server/rate_limiter.h"
#include "tests/server/service_harness.h"

namespace ServiceTesting {
namespace {

using Clock = Project::Service::RateLimiter::Clock;

TEST(RateLimiter, GivesEachClientABurstAndRefillsWithTime) {
  Project::Service::RateLimiter limiter(3, 2);  // 3 at once, then 2 a second
  const Clock::time_point start{};
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", start)) << i;
  EXPECT_FALSE(limiter.Allow("a", start));
  EXPECT_TRUE(limiter.Allow("b", start));  // another client has its own bucket
  EXPECT_FALSE(limiter.Allow("a", start + std::chrono::milliseconds(400)));
  EXPECT_TRUE(limiter.Allow("a", start + std::chrono::milliseconds(600)));
  EXPECT_FALSE(limiter.Allow("a", start + std::chrono::milliseconds(600)));
  // A long pause refills to the burst, not beyond it.
  const Clock::time_point later = start + std::chrono::seconds(60);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a", later)) << i;
  EXPECT_FALSE(limiter.Allow("a", later));
  EXPECT_EQ(limiter.RetryAfterSeconds(), 1);
}

TEST(RateLimiter, NoBurstMeansNoLimit) {
  Project::Service::RateLimiter limiter(0, 0);
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(limiter.Allow("a"));
}

Project::Service::ServiceSettings LimitedSettings(const Engine::Testing::TempDir& folder) {
  Project::Service::ServiceSettings settings = TestSettings();
  settings.database = folder.File("leaderboard.db");
  settings.writeBurst = 3;
  settings.writesPerSecond = 0.01;
  settings.createBurst = 2;
  settings.createsPerSecond = 0.01;
  settings.playerWriteBurst = 2;
  settings.playerWritesPerSecond = 0.01;
  settings.trustedProxy = "127.0.0.1";
  return settings;
}

httplib::Headers From(const std::string& address) { return {{"X-Forwarded-For", address}}; }

TEST(ServiceRateLimit, RefusesAClientsWritesBeyondItsBurstAndCreatesSooner) {
  Engine::Testing::TempDir folder;
  ServiceHarness service(LimitedSettings(folder));
  const std::string create = EncodeForm({{"id", "-1"}, {"name", "Ann"}, {"score", "1"}, {"aid", "0"},
                                         {"token", ServiceHarness::kToken}});
  const httplib::Headers first = From("198.51.100.7");
  const httplib::Headers second = From("203.0.113.9, 198.51.100.8");
  // Without the token nothing is spent: neither garbage nor a guessed token uses up the address's writes.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(service.Post("/leaderboard/player", "garbage", first).status, 401) << i;
    EXPECT_EQ(service.Post("/leaderboard/player", create + "x", first).status, 401) << i;
  }
  for (int i = 0; i < 2; ++i) EXPECT_EQ(service.Post("/leaderboard/player", create, first).status, 200) << i;
  const Reply refused = service.Post("/leaderboard/player", create, first);
  EXPECT_EQ(refused.status, 429);
  EXPECT_TRUE(refused.body.is_object() && refused.body["error"].is_string()) << refused.body;
  EXPECT_EQ(refused.retryAfter, "100");
  EXPECT_EQ(service.Post("/leaderboard/player", create, second).status, 200);
  // Updates have their own, larger allowance per address: 3 here, after the 2 creates.
  const int ann = service.Create("Ann", 1);
  ASSERT_GT(ann, 0);
  const std::string secret = service.SecretOf(ann);
  auto update = [&](int score) {
    return EncodeForm({{"id", std::to_string(ann)}, {"name", "Ann"}, {"score", std::to_string(score)}, {"aid", "0"},
                       {"token", ServiceHarness::kToken}, {"secret", secret}});
  };
  const httplib::Headers third = From("192.0.2.44");
  EXPECT_EQ(service.Post("/leaderboard/player", update(2), third).status, 200);
  EXPECT_EQ(service.Post("/leaderboard/player", update(3), third).status, 200);
  EXPECT_EQ(service.Post("/leaderboard/player", update(4), From("192.0.2.45")).status, 429);  // the player's 2 spent
  EXPECT_EQ(service.Query(20, -1).status, 200);
  EXPECT_EQ(service.Store().PlayerCount(), 4);
}

TEST(ServiceRateLimit, LimitsEachPlayerFromEveryAddressAndOnlyOnceItsSecretIsRight) {
  Engine::Testing::TempDir folder;
  ServiceHarness service(LimitedSettings(folder));
  const int ann = service.Create("Ann", 1);
  const int bob = service.Create("Bob", 1);
  ASSERT_GT(ann, 0);
  ASSERT_GT(bob, 0);
  auto write = [&](int id, const std::string& secret, int score) {
    return EncodeForm({{"id", std::to_string(id)}, {"name", "P"}, {"score", std::to_string(score)}, {"aid", "0"},
                       {"token", ServiceHarness::kToken}, {"secret", secret}});
  };
  // Someone without Ann's secret, from many addresses: refused, and Ann's own allowance stays whole.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(service.Post("/leaderboard/player", write(ann, std::string(32, 'a'), 9), From("192.0.2." + std::to_string(i)))
                  .status,
              403)
        << i;
  EXPECT_EQ(service.Post("/leaderboard/player", write(ann, service.SecretOf(ann), 2), From("198.51.100.1")).status, 200);
  EXPECT_EQ(service.Post("/leaderboard/player", write(ann, service.SecretOf(ann), 3), From("198.51.100.2")).status, 200);
  const Reply third = service.Post("/leaderboard/player", write(ann, service.SecretOf(ann), 4), From("198.51.100.3"));
  EXPECT_EQ(third.status, 429);
  EXPECT_EQ(third.retryAfter, "100");
  EXPECT_EQ(service.Post("/leaderboard/player", write(bob, service.SecretOf(bob), 2), From("198.51.100.3")).status, 200);
  EXPECT_EQ(service.Query(20, ann).body["player"]["score_tmp"], 3);
}

}  // namespace
}  // namespace ServiceTesting
