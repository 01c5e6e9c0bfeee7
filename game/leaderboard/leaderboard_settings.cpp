/*
 * Builds the service settings in layers: Parse starts from the defaults and overwrites each key
 * that holds a usable value, then Load puts the base override, if set, in front of both endpoint
 * paths. The override is read only inside Load, so SetBaseOverride must run before it. BaseOf is
 * the one place that splits an address; WithBase, IsValidBase and MayCarryToken all build on it.
 * Problems in the settings file are logged and leave defaults in place, so loading always yields a
 * settings object.
 */
#include "game/leaderboard/leaderboard_settings.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace Project::Game {
namespace {
using Json = nlohmann::json;

// A static inside a function is created at first use, so the override can be set at any point of
// start-up. Returning a reference lets SetBaseOverride assign to it.
std::string& BaseOverride() {
  static std::string base;
  return base;
}

// A missing key keeps the default quietly; a mistyped one says so. The token's value never shows.
void ReadText(const Json& section, const char* key, std::string& out, const std::string& source) {
  if (!section.contains(key)) return;
  if (section[key].is_string())
    out = section[key].get<std::string>();
  else
    Engine::LogError(source + ": leaderboard '" + key + "' is not a text; keeping the default");
}

void ReadSeconds(const Json& section, const char* key, double& out, const std::string& source) {
  if (!section.contains(key)) return;
  const Json& v = section[key];
  // Zero, negative numbers and numbers written as text are refused, and the value already in out
  // stays.
  if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() > 0)
    out = v.get<double>();
  else
    Engine::LogError(source + ": leaderboard '" + key + "' is not a positive number; keeping " + std::to_string(out));
}

void ReadBytes(const Json& section, const char* key, std::size_t& out, const std::string& source) {
  if (!section.contains(key)) return;
  const Json& v = section[key];
  // The parser marks only whole numbers without a minus sign as unsigned, so -1 and 1.5 are both
  // refused here.
  if (v.is_number_unsigned() && v.get<std::uint64_t>() > 0)
    out = static_cast<std::size_t>(v.get<std::uint64_t>());
  else
    Engine::LogError(source + ": leaderboard '" + key + "' is not a positive whole number; keeping " + std::to_string(out));
}

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The host of a base "scheme://[user@]host[:port]" (brackets kept off an IPv6 address).
std::string HostOf(const std::string& base) {
  // The base must contain "://", or the offset would be meaningless; callers pass only what BaseOf
  // has accepted.
  std::string rest = base.substr(base.find("://") + 3);
  // Everything up to the last '@' is user information, so "localhost@other" yields "other" and
  // cannot pass for the local machine.
  if (const std::size_t at = rest.rfind('@'); at != std::string::npos) rest.erase(0, at + 1);
  // "[::1]:8080" gives "::1"; cutting at the first colon, as below, would leave only the bracket.
  if (!rest.empty() && rest[0] == '[') return rest.substr(1, rest.find(']') - 1);
  return rest.substr(0, rest.find(':'));
}

// 127.x.y.z written as four decimal parts: a name that merely starts with "127." is somewhere else.
bool IsLoopbackV4(const std::string& host) {
  if (host.rfind("127.", 0) != 0) return false;
  int parts = 1;
  bool digit = false;
  for (char c : host) {
    if (c == '.') {
      // A dot needs a digit before it, so "127.0..1" fails here; "127.0.0" passes the loop but has
      // only 3 parts at the end.
      if (!digit) return false;
      ++parts;
      digit = false;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      digit = true;
    } else {
      return false;
    }
  }
  return parts == 4 && digit;
}
}  // namespace

LeaderboardSettings LeaderboardSettings::Load() {
  LeaderboardSettings settings;
  if (const std::optional<std::string> text = Engine::Resources::LoadText("settings.json"))
    settings = Parse(*text, "settings.json");
  else
    Engine::LogError("settings.json: not found in the data folder; the leaderboard uses its default addresses");
  // Applied after the file, so the override wins over the file's addresses and also over the
  // defaults when the file is missing.
  if (const std::string& base = BaseOverride(); !base.empty()) {
    settings.requestURL = WithBase(settings.requestURL, base);
    settings.createURL = WithBase(settings.createURL, base);
  }
  return settings;
}

LeaderboardSettings LeaderboardSettings::Parse(const std::string& text, const std::string& source) {
  LeaderboardSettings settings;
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Engine::LogError(source + ": not a JSON object; the leaderboard uses its default addresses");
    return settings;
  }
  if (!root.contains("leaderboard") || !root["leaderboard"].is_object()) {
    Engine::LogError(source + ": no 'leaderboard' object; the leaderboard uses its default addresses");
    return settings;
  }
  // Keys are read one by one, so a bad value costs only its own setting and the rest still count.
  const Json& section = root["leaderboard"];
  ReadText(section, "requestURL", settings.requestURL, source);
  ReadText(section, "createURL", settings.createURL, source);
  ReadText(section, "token", settings.token, source);
  ReadSeconds(section, "timeoutSeconds", settings.http.timeoutSeconds, source);
  ReadSeconds(section, "connectTimeoutSeconds", settings.http.connectTimeoutSeconds, source);
  ReadBytes(section, "maxAnswerBytes", settings.http.maxAnswerBytes, source);
  if (settings.token.empty()) Engine::LogError(source + ": leaderboard 'token' is missing or empty");
  return settings;
}

void LeaderboardSettings::SetBaseOverride(const std::string& base) {
  std::string trimmed = base;
  while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
  // Nothing is validated here: an empty base clears the override, and WithBase ignores one that
  // has no scheme and host.
  BaseOverride() = trimmed;
}

std::optional<std::string> LeaderboardSettings::BaseOf(const std::string& url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string::npos || scheme == 0) return std::nullopt;
  const std::size_t end = url.find_first_of("/?#", scheme + 3);
  std::string base = url.substr(0, end);
  if (base.size() == scheme + 3) return std::nullopt;
  return base;
}

std::string LeaderboardSettings::WithBase(const std::string& url, const std::string& base) {
  const std::optional<std::string> old = BaseOf(url);
  if (!old || !BaseOf(base)) return url;
  // Path and query of the old address are kept and only the part before them changes. If either
  // address has no base, the url comes back unchanged.
  return *BaseOf(base) + url.substr(old->size());
}

bool LeaderboardSettings::IsValidBase(const std::string& base) {
  std::string trimmed = base;
  while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
  const std::optional<std::string> b = BaseOf(trimmed);
  // The text must equal its own base, which refuses a path, query or fragment; trailing slashes
  // were already removed.
  if (!b || *b != trimmed) return false;
  const std::string scheme = Lower(trimmed.substr(0, trimmed.find("://")));
  if (scheme != "http" && scheme != "https") return false;
  const std::string authority = trimmed.substr(trimmed.find("://") + 3);
  if (authority.find('@') != std::string::npos) return false;  // no credentials in a command line
  const std::string host = HostOf(trimmed);
  if (host.empty()) return false;
  const std::size_t colon = authority.rfind(':');
  const std::size_t bracket = authority.rfind(']');
  // A colon inside brackets belongs to an IPv6 address: "[::1]" has no port to check, "[::1]:80"
  // has one.
  if (colon != std::string::npos && (bracket == std::string::npos || colon > bracket)) {
    const std::string port = authority.substr(colon + 1);
    // The length limit and the digit check must come before stoi, which throws on text without a
    // number and on overflow.
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    if (std::stoi(port) < 1 || std::stoi(port) > 65535) return false;
  }
  return true;
}

bool LeaderboardSettings::MayCarryToken(const std::string& url) {
  const std::optional<std::string> base = BaseOf(url);
  if (!base) return false;
  const std::string scheme = Lower(base->substr(0, base->find("://")));
  // Over https any host may get the token. Plain http would send it readable over the network, so
  // there only the local machine qualifies.
  if (scheme == "https") return true;
  if (scheme != "http") return false;
  const std::string host = Lower(HostOf(*base));
  return host == "localhost" || host == "::1" || IsLoopbackV4(host);
}

}  // namespace Project::Game
