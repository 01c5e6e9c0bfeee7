#pragma once
// LeaderboardService: the HTTP side of the leaderboard. POST /leaderboard/top answers the best rows and
// the asking player's row; POST /leaderboard/player creates (id -1) or updates a player. Every answer is
// JSON, errors included; every request gets one access log line without its body.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/http_exchange.h"
#include "server/http_front_end.h"
#include "server/leaderboard_store.h"
#include "server/rate_limiter.h"
#include "server/service_settings.h"
#include "server/token_check.h"

namespace Project::Service {

class LeaderboardService {
 public:
  /// Serves store (which must outlive the service) with settings.
  LeaderboardService(const ServiceSettings& settings, LeaderboardStore& store);
  /// Stops if still running.
  ~LeaderboardService();
  LeaderboardService(const LeaderboardService&) = delete;
  LeaderboardService& operator=(const LeaderboardService&) = delete;

  /// Binds the listening socket; the port bound (settings' port, or a free one for 0), or -1 on failure.
  int Bind();
  /// Accepts requests on a thread of its own until Stop; returns once it accepts.
  void Start();
  /// Stops accepting, lets the requests in progress finish, and returns when they have.
  void Stop();
  /// The port bound, or -1.
  int Port() const { return port_; }
  /// Replaces the clock the score bound reads (milliseconds since the epoch), before Start; for tests.
  void SetClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

 private:
  void HandleTop(const HttpRequest& request, HttpResponse& response);
  void HandlePlayer(const HttpRequest& request, HttpResponse& response);
  void HandleCreate(const std::string& address, const std::string& name, std::int32_t score, std::int32_t avatar,
                    const std::string& createKey, HttpResponse& response);
  void HandleUpdate(const std::string& address, PlayerUpdate update, HttpResponse& response);
  std::string ClientAddress(const HttpRequest& request) const;
  static HttpLimits Limits(const ServiceSettings& settings);

  ServiceSettings settings_;
  LeaderboardStore& store_;
  TokenCheck token_;
  RateLimiter writeLimit_;   // updates per client address
  RateLimiter createLimit_;  // creates per client address, tighter
  RateLimiter playerLimit_;  // updates per player, spent only once the player's secret is right
  std::function<std::int64_t()> clock_;
  void LogAccess(const HttpRequest& request, const HttpResponse& response) const;
  HttpFrontEnd front_;
  int port_ = -1;
};

}  // namespace Project::Service
