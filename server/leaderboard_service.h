#pragma once
// LeaderboardService: the HTTP side of the leaderboard. POST /leaderboard/top answers the best rows and
// the asking player's row; POST /leaderboard/player creates (id -1) or updates a player. Every answer is
// JSON, errors included; every request gets one access log line without its body.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/leaderboard_store.h"
#include "server/rate_limiter.h"
#include "server/service_settings.h"
#include "server/token_check.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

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
  void HandleTop(const httplib::Request& request, httplib::Response& response);
  void HandlePlayer(const httplib::Request& request, httplib::Response& response);
  void HandleCreate(const std::string& address, const std::string& name, std::int32_t score, std::int32_t avatar,
                    const std::string& createKey, httplib::Response& response);
  void HandleUpdate(const std::string& address, PlayerUpdate update, httplib::Response& response);
  std::string ClientAddress(const httplib::Request& request) const;

  ServiceSettings settings_;
  LeaderboardStore& store_;
  TokenCheck token_;
  RateLimiter writeLimit_;   // updates per client address
  RateLimiter createLimit_;  // creates per client address, tighter
  RateLimiter playerLimit_;  // updates per player, spent only once the player's secret is right
  std::function<std::int64_t()> clock_;
  std::unique_ptr<httplib::Server> server_;
  std::thread listener_;
  std::atomic<bool> listenerDone_{false};
  int port_ = -1;
  int listenSocket_ = -1;
};

}  // namespace Project::Service
