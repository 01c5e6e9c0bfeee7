#include "server/leaderboard_service.h"

#include <httplib.h>
#include <sys/socket.h>

#include <cctype>
#include <chrono>
#include <climits>
#include <optional>

#include <nlohmann/json.hpp>

#include "server/field_rules.h"
#include "server/form_body.h"
#include "server/service_log.h"

namespace Project::Service {
namespace {

constexpr const char* kJson = "application/json";

void Answer(httplib::Response& response, int status, const nlohmann::ordered_json& body) {
  response.status = status;
  response.set_content(body.dump(), kJson);
}

void Fail(httplib::Response& response, int status, const std::string& message) {
  Answer(response, status, nlohmann::ordered_json{{"error", message}});
}

nlohmann::ordered_json UserJson(const PlayerRow& row) {
  return nlohmann::ordered_json{{"u_rank", row.rank},
                                {"_id_tmp", row.id},
                                {"name_tmp", row.name},
                                {"score_tmp", row.score},
                                {"avatar_tmp", row.avatar}};
}

// A path as it may appear in the log: printable bytes only, so a request cannot forge log lines.
std::string LoggablePath(const std::string& path) {
  std::string out = path.substr(0, 200);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return out;
}

void TooMany(httplib::Response& response, const RateLimiter& limit, const std::string& message) {
  response.set_header("Retry-After", std::to_string(limit.RetryAfterSeconds()));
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
    case 413: return "the request body is too large";
    case 414: return "the request line is too long";
    default: return "request failed";
  }
}

}  // namespace

LeaderboardService::LeaderboardService(const ServiceSettings& settings, LeaderboardStore& store)
    : settings_(settings),
      store_(store),
      token_(settings.token),
      writeLimit_(settings.writeBurst, settings.writesPerSecond),
      createLimit_(settings.createBurst, settings.createsPerSecond),
      playerLimit_(settings.playerWriteBurst, settings.playerWritesPerSecond),
      clock_(&WriteRules::NowMs),
      server_(std::make_unique<httplib::Server>()) {
  const size_t threads = static_cast<size_t>(settings_.threads);
  server_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server_->set_payload_max_length(settings_.maxBodyBytes);
  server_->set_read_timeout(5, 0);
  server_->set_write_timeout(5, 0);
  // Short, so that an idle kept-alive connection does not hold a thread or a shutdown for long.
  server_->set_keep_alive_timeout(2);
  server_->set_keep_alive_max_count(1000);  // the library's 5 would make every fifth request reconnect
  server_->set_tcp_nodelay(true);
  server_->set_socket_options([this](int socket) {
    httplib::default_socket_options(socket);  // address reuse, as without this hook
    listenSocket_ = socket;
  });
  server_->Post("/leaderboard/top", [this](const httplib::Request& q, httplib::Response& r) { HandleTop(q, r); });
  server_->Post("/leaderboard/player", [this](const httplib::Request& q, httplib::Response& r) { HandlePlayer(q, r); });
  // Errors that no handler wrote (unknown path, body too large) still answer JSON.
  server_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    if (response.body.empty()) Fail(response, response.status, DefaultMessage(response.status));
  });
  server_->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
    ServiceLog::Instance().Line("access " + ClientAddress(request) + " " + request.method + " " +
                                LoggablePath(request.path) + " " + std::to_string(response.status) + " " +
                                std::to_string(response.body.size()));
  });
}

LeaderboardService::~LeaderboardService() { Stop(); }

int LeaderboardService::Bind() {
  if (settings_.port == 0)
    port_ = server_->bind_to_any_port(settings_.listenAddress);
  else
    port_ = server_->bind_to_port(settings_.listenAddress, settings_.port) ? settings_.port : -1;
  // The library listens with a backlog of 5: a burst of clients (a game's start-up hour, 200 writers
  // at once) would overflow it and lose connections. Listening again on Linux only widens the queue.
  if (port_ >= 0 && listenSocket_ >= 0) ::listen(listenSocket_, SOMAXCONN);
  return port_;
}

void LeaderboardService::Start() {
  listenerDone_ = false;
  listener_ = std::thread([this] {
    server_->listen_after_bind();
    listenerDone_ = true;
  });
  // stop() only reaches a server that has begun to listen (or one that has already given up).
  while (!server_->is_running() && !listenerDone_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LeaderboardService::Stop() {
  if (!listener_.joinable()) return;
  server_->stop();
  listener_.join();  // the pool finishes the requests it holds before the listener returns
}

std::string LeaderboardService::ClientAddress(const httplib::Request& request) const {
  if (settings_.trustedProxy.empty() || request.remote_addr != settings_.trustedProxy ||
      !request.has_header("X-Forwarded-For"))
    return request.remote_addr;
  // The proxy appends the address it saw last; anything before it came from the client.
  std::string forwarded = request.get_header_value("X-Forwarded-For");
  const size_t comma = forwarded.rfind(',');
  if (comma != std::string::npos) forwarded = forwarded.substr(comma + 1);
  const size_t first = forwarded.find_first_not_of(' ');
  const size_t last = forwarded.find_last_not_of(' ');
  return first == std::string::npos ? request.remote_addr : LoggablePath(forwarded.substr(first, last - first + 1));
}

void LeaderboardService::HandleTop(const httplib::Request& request, httplib::Response& response) {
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
void LeaderboardService::HandlePlayer(const httplib::Request& request, httplib::Response& response) {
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
                                      std::int32_t avatar, const std::string& createKey, httplib::Response& response) {
  if (!createLimit_.Allow(address)) return TooMany(response, createLimit_, "too many new players; try again later");
  // No earlier write to measure a rise against: an offline best is held to a bound of its own.
  if (settings_.maxCreateScore >= 0 && score > settings_.maxCreateScore)
    return Fail(response, 422, "a new player's score may be at most " + std::to_string(settings_.maxCreateScore));
  const CreateResult created = store_.Create(PlayerCreate{name, score, avatar, createKey}, clock_());
  Answer(response, 200, nlohmann::ordered_json{{"new_id", created.id}, {"secret", created.secret}});
}

void LeaderboardService::HandleUpdate(const std::string& address, PlayerUpdate update, httplib::Response& response) {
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
