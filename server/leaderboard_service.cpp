#include "server/leaderboard_service.h"

#include <cctype>
#include <climits>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/field_rules.h"
#include "server/form_body.h"
#include "server/log_text.h"
#include "server/service_log.h"

namespace Project::Service {
namespace {

constexpr const char* kJson = "application/json";

void Answer(HttpResponse& response, int status, const nlohmann::ordered_json& body) {
  response.status = status;
  response.SetBody(body.dump(), kJson);
}

void Fail(HttpResponse& response, int status, const std::string& message) {
  Answer(response, status, nlohmann::ordered_json{{"error", message}});
}

nlohmann::ordered_json UserJson(const PlayerRow& row) {
  return nlohmann::ordered_json{{"u_rank", row.rank},
                                {"_id_tmp", row.id},
                                {"name_tmp", row.name},
                                {"score_tmp", row.score},
                                {"avatar_tmp", row.avatar}};
}

// An IPv4 or IPv6 address as a proxy writes it; anything else in X-Forwarded-For is not taken.
bool IsAddress(const std::string& text) {
  if (text.empty() || text.size() > 45) return false;
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '.' && c != ':') return false;
  return true;
}

void TooMany(HttpResponse& response, const RateLimiter& limit, const std::string& message) {
  response.SetHeader("Retry-After", std::to_string(limit.RetryAfterSeconds()));
  Fail(response, 429, message);
}

// A create key as the game makes it: 16 to 64 letters, digits, '-' or '_' (the game's is 32 hex digits).
bool IsCreateKey(const std::string& key) {
  if (key.size() < 16 || key.size() > 64) return false;
  for (char c : key)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  return true;
}

const char* DefaultMessage(int status) {
  switch (status) {
    case 400: return "bad request";
    case 404: return "not found";
    case 405: return "method not allowed";
    case 408: return "the request did not arrive in time";
    case 413: return "the request body is too large";
    case 414: return "the request line is too long";
    case 431: return "the request's headers are too large";
    default: return "request failed";
  }
}

}  // namespace

HttpLimits LeaderboardService::Limits(const ServiceSettings& settings) {
  HttpLimits limits;
  limits.bodyBytes = settings.maxBodyBytes;
  limits.headerBytes = settings.maxHeaderBytes;
  limits.connections = settings.maxConnections;
  limits.connectionsPerAddress = settings.connectionsPerAddress;
  limits.requestSeconds = settings.requestSeconds;
  limits.idleSeconds = settings.idleSeconds;
  limits.threads = settings.threads;
  limits.waitingThreads = settings.writeThreads;
  return limits;
}

LeaderboardService::LeaderboardService(const ServiceSettings& settings, LeaderboardStore& store)
    : settings_(settings),
      store_(store),
      token_(settings.token),
      writeLimit_(settings.writeBurst, settings.writesPerSecond),
      createLimit_(settings.createBurst, settings.createsPerSecond),
      playerLimit_(settings.playerWriteBurst, settings.playerWritesPerSecond),
      clock_(&WriteRules::NowMs),
      // Errors that no handler wrote (unknown path, wrong method, a request that cannot be read) still
      // answer JSON.
      front_(
          Limits(settings), [](HttpResponse& response) { Fail(response, response.status, DefaultMessage(response.status)); },
          [this](const HttpRequest& request, const HttpResponse& response) { LogAccess(request, response); }) {
  front_.Route("/leaderboard/top", "POST", [this](const HttpRequest& q, HttpResponse& r) { HandleTop(q, r); });
  // Creates and updates wait for their commit to reach the disk.
  front_.Route("/leaderboard/player", "POST", [this](const HttpRequest& q, HttpResponse& r) { HandlePlayer(q, r); },
               HttpFrontEnd::Waits::OnDisk);
}

LeaderboardService::~LeaderboardService() { Stop(); }

int LeaderboardService::Bind() {
  port_ = front_.Bind(settings_.listenAddress, settings_.port);
  return port_;
}

void LeaderboardService::Start() { front_.Start(); }

void LeaderboardService::Stop() { front_.Stop(); }

// One line per request without its body; every field cleaned alike, a request that could not be read too.
void LeaderboardService::LogAccess(const HttpRequest& request, const HttpResponse& response) const {
  ServiceLog::Instance().Line("access " + LogText::Clean(ClientAddress(request)) + " " + LogText::Clean(request.method) +
                              " " + LogText::Clean(request.path) + " " + std::to_string(response.status) + " " +
                              std::to_string(response.body.size()));
}

// Behind the trusted proxy, the client is the last X-Forwarded-For entry: the proxy appends the address
// it saw, and everything before it (other entries, other header lines) came from the client.
std::string LeaderboardService::ClientAddress(const HttpRequest& request) const {
  if (settings_.trustedProxy.empty() || request.peer != settings_.trustedProxy) return request.peer;
  const std::vector<std::string> lines = request.HeaderValues("X-Forwarded-For");
  if (lines.empty()) return request.peer;
  const std::string& forwarded = lines.back();
  const size_t comma = forwarded.rfind(',');
  std::string last = comma == std::string::npos ? forwarded : forwarded.substr(comma + 1);
  const size_t first = last.find_first_not_of(" \t");
  const size_t end = last.find_last_not_of(" \t");
  if (first == std::string::npos) return request.peer;
  last = last.substr(first, end - first + 1);
  return IsAddress(last) ? last : request.peer;
}

void LeaderboardService::HandleTop(const HttpRequest& request, HttpResponse& response) {
  const std::optional<FormBody> form = FormBody::Parse(request.body);
  if (!form) return Fail(response, 400, "the body is not a form");
  const std::optional<std::string> token = form->Field("token");
  if (!token || !token_.Matches(*token)) return Fail(response, 401, "wrong or missing token");
  const auto num = FieldRules::Integer(form->Field("num").value_or(""), 0, INT32_MAX);
  if (!num) return Fail(response, 400, "num must be a whole number, 0 or more");
  const auto id = FieldRules::Integer(form->Field("id").value_or(""), -1, INT32_MAX);
  if (!id) return Fail(response, 400, "id must be -1 or a player id");
  if (form->Field("sort_type") != std::optional<std::string>("desc"))
    return Fail(response, 400, "sort_type must be \"desc\"");
  try {
    const int rows = static_cast<int>(std::min<std::int64_t>(*num, settings_.maxRows));
    const BoardAnswer board = store_.Query(rows, static_cast<std::int32_t>(*id));
    nlohmann::ordered_json users = nlohmann::ordered_json::array();
    for (const PlayerRow& row : board.top) users.push_back(UserJson(row));
    nlohmann::ordered_json answer{{"users", std::move(users)}};
    // A player we do not know gets no row at all: a blank one would make the game store an empty name.
    if (board.player.rank > 0) answer["player"] = UserJson(board.player);
    Answer(response, 200, answer);
  } catch (const StoreError& error) {
    ServiceLog::Instance().Line(std::string("database error: ") + error.what());
    Fail(response, 500, "the database failed");
  }
}

// The token first: a request without it spends no allowance of anyone's. Then the fields, then the
// allowances, the secret and the score's bound.
void LeaderboardService::HandlePlayer(const HttpRequest& request, HttpResponse& response) {
  const std::optional<FormBody> form = FormBody::Parse(request.body);
  if (!form) return Fail(response, 400, "the body is not a form");
  const std::optional<std::string> token = form->Field("token");
  if (!token || !token_.Matches(*token)) return Fail(response, 401, "wrong or missing token");
  const auto id = FieldRules::Integer(form->Field("id").value_or(""), -1, INT32_MAX);
  if (!id) return Fail(response, 400, "id must be -1 or a player id");
  const std::optional<std::string> name = form->Field("name");
  if (!name) return Fail(response, 400, "name must be printable text of at most 24 characters");
  const auto score = FieldRules::Integer(form->Field("score").value_or(""), 0, INT32_MAX);
  if (!score) return Fail(response, 400, "score must be a whole number from 0 to 2147483647");
  const auto avatar = FieldRules::Integer(form->Field("aid").value_or(""), 0, settings_.maxAvatar);
  if (!avatar)
    return Fail(response, 400, "aid must be an avatar number from 0 to " + std::to_string(settings_.maxAvatar));
  const std::string secret = form->Field("secret").value_or("");
  if (secret.size() > 128) return Fail(response, 400, "secret is not a secret this service gives");
  const std::string createKey = form->Field("create_key").value_or("");
  if (!createKey.empty() && !IsCreateKey(createKey))
    return Fail(response, 400, "create_key must be 16 to 64 letters, digits, '-' or '_'");
  std::string normal;
  // An empty name on an update keeps the stored one; any other name is stored in its normal form.
  if (*id == -1 || !name->empty()) {
    std::string why;
    const std::optional<std::string> cleaned = FieldRules::NormalName(*name, &why);
    if (!cleaned) return Fail(response, 400, why);
    normal = *cleaned;
  }
  const std::string address = ClientAddress(request);
  const auto score32 = static_cast<std::int32_t>(*score);
  const auto avatar32 = static_cast<std::int32_t>(*avatar);
  try {
    if (*id == -1) return HandleCreate(address, normal, score32, avatar32, createKey, response);
    HandleUpdate(address, PlayerUpdate{static_cast<std::int32_t>(*id), normal, score32, avatar32, secret, createKey},
                 response);
  } catch (const StoreError& error) {
    ServiceLog::Instance().Line(std::string("database error: ") + error.what());
    Fail(response, 500, "the database failed");
  }
}

void LeaderboardService::HandleCreate(const std::string& address, const std::string& name, std::int32_t score,
                                      std::int32_t avatar, const std::string& createKey, HttpResponse& response) {
  if (!createLimit_.Allow(address)) return TooMany(response, createLimit_, "too many new players; try again later");
  // No earlier write to measure a rise against: an offline best is held to a bound of its own.
  if (settings_.maxCreateScore >= 0 && score > settings_.maxCreateScore)
    return Fail(response, 422, "a new player's score may be at most " + std::to_string(settings_.maxCreateScore));
  const CreateResult created = store_.Create(PlayerCreate{name, score, avatar, createKey}, clock_());
  Answer(response, 200, nlohmann::ordered_json{{"new_id", created.id}, {"secret", created.secret}});
}

void LeaderboardService::HandleUpdate(const std::string& address, PlayerUpdate update, HttpResponse& response) {
  if (!writeLimit_.Allow(address)) return TooMany(response, writeLimit_, "too many writes; try again later");
  // Ids start at 1: 0 (what a client without an id sends) is unknown like any id never given.
  if (update.id == 0) return Fail(response, 404, "no player has this id");
  WriteRules rules;
  rules.legacyClaims = settings_.legacyClaims;
  rules.maxPointsPerSecond = settings_.maxPointsPerSecond;
  rules.nowMs = clock_();
  const std::string player = std::to_string(update.id);
  rules.allowWrite = [this, &player] { return playerLimit_.Allow(player); };
  const UpdateResult result = store_.Update(update, rules);
  switch (result.status) {
    case UpdateStatus::Done: break;
    case UpdateStatus::UnknownPlayer: return Fail(response, 404, "no player has this id");
    case UpdateStatus::WrongSecret: return Fail(response, 403, "this player's secret is missing or wrong");
    case UpdateStatus::ClaimsClosed:
      return Fail(response, 403, "this player has no secret and claiming one is closed");
    case UpdateStatus::Implausible:
      return Fail(response, 422, "the score rose faster than this service allows; at most " +
                                     std::to_string(result.allowedRise) + " more now");
    case UpdateStatus::TooMany: return TooMany(response, playerLimit_, "too many writes for this player; try again later");
  }
  nlohmann::ordered_json answer{{"id", update.id}, {"score", result.best}};
  // A claim, or a game asking again with its create key: the secret it is to keep.
  if (!result.secret.empty()) answer["secret"] = result.secret;
  Answer(response, 200, answer);
}

}  // namespace Project::Service
