#pragma once
// RateLimiter: a token bucket per client address. Each client may send burst requests at once and then
// perSecond a second; the buckets of quiet clients are forgotten so the table stays small.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Project::Service {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  /// burst requests at once, refilled at perSecond; burst 0 turns the limit off.
  RateLimiter(double burst, double perSecond);
  /// Takes one request from client's bucket at now; false when the bucket is empty.
  bool Allow(const std::string& client, Clock::time_point now = Clock::now());
  /// Seconds until an empty bucket holds a request again (at least 1), for Retry-After.
  int RetryAfterSeconds() const;

 private:
  struct Bucket {
    double tokens;
    Clock::time_point updated;
  };
  void ForgetFullBuckets(Clock::time_point now);

  double burst_;
  double perSecond_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  Clock::time_point lastSweep_{};
};

}  // namespace Project::Service
