#pragma once
// LeaderboardSettings: where the leaderboard service is and how long the game waits for it, read from the
// "leaderboard" section of data/settings.json. A missing or broken file or entry gets one log line and the
// default. The token is the game's secret on the service: it goes into requests and nowhere else (no log
// line, no screen, no store).
#include <optional>
#include <string>

#include "services/http/http_options.h"

namespace Project::Game {

/// The leaderboard service's addresses, token and request limits.
struct LeaderboardSettings {
  std::string requestURL = "http://127.0.0.1:8407/leaderboard/top";    ///< the query endpoint
  std::string createURL = "http://127.0.0.1:8407/leaderboard/player";  ///< the create-or-update endpoint
  std::string token;                                                    ///< sent with every request only
  Services::HttpOptions http;                                           ///< timeouts and answer size

  /// Reads settings.json from the data folder, then applies the base set by SetBaseOverride.
  static LeaderboardSettings Load();
  /// Reads settings from the text of a settings file; source names it in log lines.
  static LeaderboardSettings Parse(const std::string& text, const std::string& source);

  /// Replaces scheme, host and port of both addresses from now on ("--leaderboard BASEURL"); empty: none.
  static void SetBaseOverride(const std::string& base);
  /// The scheme, host and port of an address ("http://host:port"), or none when it has no such start.
  static std::optional<std::string> BaseOf(const std::string& url);
  /// url with its scheme, host and port replaced by base's; url unchanged when either has none.
  static std::string WithBase(const std::string& url, const std::string& base);
  /// True for a base that is only an http or https scheme and a host, with an optional port.
  static bool IsValidBase(const std::string& base);
  /// True when the address may carry the token: https, or plain http to this machine only.
  static bool MayCarryToken(const std::string& url);

  /// Sets a client's editor fields (addresses, token, limits) from these settings.
  template <class Client>
  void Configure(Client& client) const {
    client.dataRequestURL = requestURL;
    client.dataCreateURL = createURL;
    client.token = token;
    client.http = http;
  }
};

}  // namespace Project::Game
