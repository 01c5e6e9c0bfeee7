/*
 * Turns the text of the service's answers into leaderboard records, parsing with exceptions off so
 * that bad JSON becomes a plain refusal. ReadInt and ReadUser do the field work; FillLeaderBoard
 * collects their results in locals and moves them into the caller's data only once the whole
 * answer has been read. ReadNewUser takes the id itself and leaves the secret to ReadSecret, which
 * parses the body again.
 */
#include "game/leaderboard/leaderboard_json.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <limits>

namespace Project::Game {
namespace {
using Json = nlohmann::json;

// A 32-bit whole number given as a JSON number or as decimal text ("-12"); none otherwise.
std::optional<std::int32_t> ReadInt(const Json& v) {
  std::int64_t n = 0;
  if (v.is_number_integer()) {
    // An unsigned value above the int64 maximum would wrap to a negative number in the signed read
    // below, so it is turned away first.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    n = v.get<std::int64_t>();
  } else if (v.is_string()) {
    const std::string& text = v.get_ref<const std::string&>();
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (text.empty() || (text[0] == '-' && text.size() == 1)) return std::nullopt;
    auto [ptr, ec] = std::from_chars(begin, end, n);
    if (ec != std::errc() || ptr != end) return std::nullopt;
  } else {
    return std::nullopt;
  }
  if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(n);
}

bool ReadIntField(const Json& o, const char* key, std::int32_t& out) {
  // An absent or null field is a success that leaves out as it was. The contains test must come
  // first, because operator[] on a const object needs the key to exist.
  if (!o.contains(key) || o[key].is_null()) return true;
  const std::optional<std::int32_t> n = ReadInt(o[key]);
  if (!n) return false;
  out = *n;
  return true;
}

// Overwrites the fields the object has; false (and out partly written) for a field of the wrong type.
bool ReadUser(const Json& o, User& out) {
  if (!o.is_object()) return false;
  if (o.contains("name_tmp") && !o["name_tmp"].is_null()) {
    if (!o["name_tmp"].is_string()) return false;
    out.name = o["name_tmp"].get<std::string>();
  }
  return ReadIntField(o, "u_rank", out.rank) && ReadIntField(o, "_id_tmp", out.id) &&
         ReadIntField(o, "score_tmp", out.score) && ReadIntField(o, "avatar_tmp", out.avatarId);
}
}  // namespace

bool LeaderboardJson::FillLeaderBoard(const std::string& body, LeaderBoardData& data, bool* playerRead) {
  if (playerRead) *playerRead = false;
  data.users.clear();
  if (body.empty()) return true;
  const Json root = Json::parse(body, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return false;
  std::vector<User> users;
  if (root.contains("users") && !root["users"].is_null()) {
    if (!root["users"].is_array()) return false;
    for (const Json& element : root["users"]) {
      User row;
      if (!ReadUser(element, row)) return false;
      users.push_back(std::move(row));
    }
  }
  // Starting from a copy keeps what the answer leaves out: with a score of 50 held and {"u_rank":
  // 3} received, the player ends with rank 3 and score 50. A bad field spoils only the copy.
  User player = data.player;
  const bool hasPlayer = root.contains("player") && !root["player"].is_null();
  if (hasPlayer && !ReadUser(root["player"], player)) return false;
  data.users = std::move(users);
  data.player = std::move(player);
  if (playerRead) *playerRead = hasPlayer;
  return true;
}

std::optional<NewUser> LeaderboardJson::ReadNewUser(const std::string& body) {
  const Json root = Json::parse(body, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("new_id")) return std::nullopt;
  const std::optional<std::int32_t> id = ReadInt(root["new_id"]);
  if (!id || *id <= 0) return std::nullopt;
  NewUser user;
  user.newId = *id;
  // A missing or malformed secret does not refuse the registration; the id is kept and the secret
  // stays empty.
  user.secret = ReadSecret(body).value_or("");
  return user;
}

std::optional<std::string> LeaderboardJson::ReadSecret(const std::string& body) {
  const Json root = Json::parse(body, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("secret") || !root["secret"].is_string())
    return std::nullopt;
  const std::string secret = root["secret"].get<std::string>();
  if (secret.size() < 16 || secret.size() > 128) return std::nullopt;
  // The cast is needed because isalnum is undefined for negative values, which a plain char can
  // hold.
  for (char c : secret)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return std::nullopt;
  return secret;
}

}  // namespace Project::Game
