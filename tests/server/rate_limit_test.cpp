// The per-client limit on writes: a burst, then 429 with a JSON error and Retry-After, per client
// address (through a trusted proxy's X-Forwarded-For), refilled with time; queries are not limited.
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

TEST(ServiceRateLimit, RefusesAClientsWritesBeyondItsBurst) {
  Engine::Testing::TempDir folder;
  Project::Service::ServiceSettings settings = TestSettings();
  settings.database = folder.File("leaderboard.db");
  settings.writeBurst = 3;
  settings.writesPerSecond = 0.01;
  settings.trustedProxy = "127.0.0.1";
  ServiceHarness service(settings);
  const std::string write = EncodeForm({{"id", "-1"}, {"name", "Ann"}, {"score", "1"}, {"aid", "0"},
                                        {"token", ServiceHarness::kToken}});
  const httplib::Headers first{{"X-Forwarded-For", "198.51.100.7"}};
  const httplib::Headers second{{"X-Forwarded-For", "203.0.113.9, 198.51.100.8"}};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(service.Post("/leaderboard/player", write, first).status, 200) << i;
  const Reply refused = service.Post("/leaderboard/player", write, first);
  EXPECT_EQ(refused.status, 429);
  EXPECT_TRUE(refused.body.is_object() && refused.body["error"].is_string()) << refused.body;
  EXPECT_EQ(refused.retryAfter, "100");
  // Bad writes count too: a flood of garbage is a flood.
  EXPECT_EQ(service.Post("/leaderboard/player", "garbage", first).status, 429);
  EXPECT_EQ(service.Post("/leaderboard/player", write, second).status, 200);
  EXPECT_EQ(service.Query(20, -1).status, 200);
  EXPECT_EQ(service.Store().PlayerCount(), 4);
}

}  // namespace
}  // namespace ServiceTesting
