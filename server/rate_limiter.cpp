/*
 * Each call tops up the client's bucket for the time since its last update, then takes one token
 * or refuses, so no timer is needed. One mutex guards the table and the sweep time, and sweeps run
 * only from inside Allow.
 */
#include "server/rate_limiter.h"

#include <algorithm>
#include <cmath>

namespace Project::Service {
namespace {
constexpr size_t kSweepAbove = 10000;  // clients remembered before full buckets are dropped
}

RateLimiter::RateLimiter(double burst, double perSecond) : burst_(burst), perSecond_(perSecond) {}

bool RateLimiter::Allow(const std::string& client, Clock::time_point now) {
  if (burst_ <= 0) return true;
  std::lock_guard lock(mutex_);
  if (buckets_.size() > kSweepAbove) ForgetFullBuckets(now);
  auto [entry, added] = buckets_.try_emplace(client, Bucket{burst_, now});
  Bucket& bucket = entry->second;
  if (!added) {
    const double seconds = std::chrono::duration<double>(now - bucket.updated).count();
    // With burst 30 and 2 a second, an empty bucket holds 10 tokens after 5 seconds and is full
    // after 15. A now before the stored time adds nothing.
    bucket.tokens = std::min(burst_, bucket.tokens + std::max(0.0, seconds) * perSecond_);
    bucket.updated = std::max(bucket.updated, now);
  }
  if (bucket.tokens < 1.0) return false;
  bucket.tokens -= 1.0;
  return true;
}

int RateLimiter::RetryAfterSeconds() const {
  if (perSecond_ <= 0) return 60;
  return std::max(1, static_cast<int>(std::ceil(1.0 / perSecond_)));
}

// A bucket that has refilled completely says nothing a new one would not, so it can go.
void RateLimiter::ForgetFullBuckets(Clock::time_point now) {
  // A sweep walks the whole table under the lock, so it runs at most once a second.
  if (now - lastSweep_ < std::chrono::seconds(1)) return;
  lastSweep_ = now;
  const double refill = perSecond_ > 0 ? burst_ / perSecond_ : 1e9;
  for (auto it = buckets_.begin(); it != buckets_.end();) {
    const double idle = std::chrono::duration<double>(now - it->second.updated).count();
    it = idle >= refill ? buckets_.erase(it) : std::next(it);
  }
}

}  // namespace Project::Service
