/*
 * Runs the leaderboard service inside the test process and talks to it over real HTTP. The harness
 * opens a store, builds the service on it, then binds and starts it; the destructor undoes this in
 * reverse. Query and WriteWith encode their fields and go through Post, which turns the result
 * into a Reply. Secrets found in answers are kept by player id in secrets_, so a later Write can
 * update a player without the test passing its secret along.
 */
#include "tests/server/service_harness.h"

#include <cctype>
#include <stdexcept>

#include "server/store_factory.h"

namespace ServiceTesting {

std::string BackendName(Backend backend) { return backend == Backend::Sqlite ? "Sqlite" : "Postgres"; }

namespace {

// Percent-encodes every byte but the unreserved ones, as a form encoder does.
std::string Encode(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // The unsigned type keeps bytes above 127 from turning negative, which isalnum and the index
  // into kHex could not take. A space, 0x20, becomes %20.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

std::string EncodeForm(const Fields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += Encode(name) + "=" + Encode(value);
  }
  return body;
}

Project::Service::ServiceSettings TestSettings() {
  Project::Service::ServiceSettings settings;
  settings.port = 0;
  settings.token = ServiceHarness::kToken;
  // Bursts and rates of a million keep tests of other behaviour from meeting the limits; a test of
  // the limits lowers them itself.
  settings.writeBurst = 1e6;
  settings.writesPerSecond = 1e6;
  settings.createBurst = 1e6;
  settings.createsPerSecond = 1e6;
  settings.playerWriteBurst = 1e6;
  settings.playerWritesPerSecond = 1e6;
  // Here 0 and in the next setting -1 switch the score bounds off, so tests may write any score at
  // once.
  settings.maxPointsPerSecond = 0;
  settings.maxCreateScore = -1;
  settings.threads = 8;
  settings.poolSize = 4;
  return settings;
}

TestDatabase::TestDatabase(Backend backend) {
  if (backend == Backend::Sqlite) {
    setting_ = folder_.File("leaderboard.db");
    return;
  }
  // Held as a member so that the database lasts as long as this object and is dropped with it.
  postgres_ = std::make_unique<PostgresTestDatabase>();
  setting_ = postgres_->Setting();
}

ServiceHarness::ServiceHarness(Project::Service::ServiceSettings settings, std::function<std::int64_t()> clock)
    : store_(Project::Service::StoreFactory::Open(settings)),
      service_(std::make_unique<Project::Service::LeaderboardService>(settings, *store_)) {
  // The clock is set before Start, so no request is handled with another one.
  if (clock) service_->SetClock(std::move(clock));
  if (service_->Bind() < 0) throw std::runtime_error("the service could not bind a loopback port");
  service_->Start();
}

ServiceHarness::~ServiceHarness() {
  // The service was built on a reference to the store, so it has to go first.
  service_.reset();
  store_.reset();
}

Reply ServiceHarness::Post(const std::string& path, const std::string& body, const httplib::Headers& headers) const {
  httplib::Client client("127.0.0.1", Port());
  // Each call uses a client of its own, so there is no later request for which to keep the
  // connection open.
  client.set_keep_alive(false);
  client.set_read_timeout(30, 0);
  auto result = client.Post(path, headers, body, "application/x-www-form-urlencoded");
  Reply reply;
  if (!result) {
    reply.error = httplib::to_string(result.error());
    return reply;
  }
  reply.status = result->status;
  // Parsing without exceptions marks a bad body as discarded, and the next line turns that into
  // null for the tests to inspect.
  reply.body = nlohmann::json::parse(result->body, nullptr, false);
  if (reply.body.is_discarded()) reply.body = nullptr;
  reply.retryAfter = result->get_header_value("Retry-After");
  return reply;
}

Reply ServiceHarness::Query(int num, int id) const {
  return Post("/leaderboard/top", EncodeForm({{"num", std::to_string(num)},
                                              {"id", std::to_string(id)},
                                              {"sort_type", "desc"},
                                              {"token", kToken}}));
}

Reply ServiceHarness::Write(int id, const std::string& name, long long score, int avatar) const {
  if (id == -1)
    return WriteWith(id, name, score, avatar, "", "");
  return WriteWith(id, name, score, avatar, SecretOf(id), "");
}

Reply ServiceHarness::WriteWith(int id, const std::string& name, long long score, int avatar,
                                const std::string& secret, const std::string& createKey) const {
  Fields fields{{"id", std::to_string(id)},
                {"name", name},
                {"score", std::to_string(score)},
                {"aid", std::to_string(avatar)},
                {"token", kToken}};
  // The secret goes in even when empty if a create key follows, so that the key stays the seventh
  // field.
  if (!secret.empty() || !createKey.empty()) fields.emplace_back("secret", secret);
  if (!createKey.empty()) fields.emplace_back("create_key", createKey);
  const Reply reply = Post("/leaderboard/player", EncodeForm(fields));
  Remember(reply);
  return reply;
}

void ServiceHarness::Remember(const Reply& reply) const {
  if (reply.status != 200 || !reply.body.is_object() || !reply.body.contains("secret")) return;
  // An answer to a create carries the id as new_id; other answers with a secret are filed under
  // id, or 0 if that is absent.
  const int id = reply.body.contains("new_id") ? reply.body["new_id"].get<int>() : reply.body.value("id", 0);
  // The lock lets several test threads write through one harness.
  std::lock_guard lock(secretsMutex_);
  secrets_[id] = reply.body["secret"].get<std::string>();
}

void ServiceHarness::Learn(int id, const std::string& secret) const {
  std::lock_guard lock(secretsMutex_);
  secrets_[id] = secret;
}

std::string ServiceHarness::SecretOf(int id) const {
  std::lock_guard lock(secretsMutex_);
  const auto found = secrets_.find(id);
  // An unknown player gives an empty string, and Write then sends an update with no secret field.
  return found == secrets_.end() ? std::string() : found->second;
}

int ServiceHarness::Create(const std::string& name, long long score, int avatar) const {
  const Reply reply = Write(-1, name, score, avatar);
  return reply.status == 200 && reply.body.contains("new_id") ? reply.body["new_id"].get<int>() : 0;
}

}  // namespace ServiceTesting
