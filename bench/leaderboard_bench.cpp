// The leaderboard service on loopback: a query (the top 20 and the asking player's own rank) and a score
// update, for the first, middle and last player of a board of 10,000 and of 1,000,000 players, on SQLite
// and, when BLOCKPUZZLE_BENCH_POSTGRES gives a server (a libpq connection string; `./dev bench` starts a
// throw-away one), on PostgreSQL. Each board is filled once per process, in one transaction, and reused.
// Scores are skewed the way a game's are: most players low, a few high, one in twenty still at 0, so
// the last player stands at the end of a long tie.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <libpq-fe.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "server/leaderboard_service.h"
#include "server/service_log.h"
#include "server/store_factory.h"

namespace {

using namespace Project::Service;

constexpr const char* kToken = "bench-token";
constexpr const char* kPostgresEnvironment = "BLOCKPUZZLE_BENCH_POSTGRES";

bool Smoke() { return std::getenv("BP_BENCH_SMOKE") != nullptr; }

// A database of its own on the benchmark server, dropped at exit.
class PostgresDatabase {
 public:
  explicit PostgresDatabase(int players) : server_(std::getenv(kPostgresEnvironment)) {
    name_ = "lbbench_" + std::to_string(getpid()) + "_" + std::to_string(players);  // digits only
    Run("DROP DATABASE IF EXISTS \"" + name_ + "\"");
    Run("CREATE DATABASE \"" + name_ + "\"");
  }
  ~PostgresDatabase() { Run("DROP DATABASE IF EXISTS \"" + name_ + "\" WITH (FORCE)"); }
  std::string Setting() const { return "postgresql:" + server_ + " dbname=" + name_; }

 private:
  bool Run(const std::string& sql) const {
    PGconn* connection = PQconnectdb(server_.c_str());
    PQsetNoticeProcessor(connection, [](void*, const char*) {}, nullptr);  // "does not exist, skipping"
    PGresult* result = PQexec(connection, sql.c_str());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    PQfinish(connection);
    return ok;
  }
  std::string server_;
  std::string name_;
};

// One filled board served on a free loopback port, with the ids of its first, middle and last player.
class Board {
 public:
  Board(bool postgres, int players) {
    ServiceLog::Instance().SetSink([](const std::string&) {});  // access lines would measure the terminal
    ServiceSettings settings;
    settings.port = 0;
    settings.token = kToken;
    settings.writeBurst = 0;
    settings.playerWriteBurst = 0;
    settings.maxPointsPerSecond = 0;  // every update raises the best at once
    if (postgres) {
      postgres_ = std::make_unique<PostgresDatabase>(players);
      settings.database = postgres_->Setting();
    } else {
      char name[] = "/tmp/leaderboard_bench_XXXXXX";
      folder_ = mkdtemp(name) ? name : ".";
      settings.database = folder_ + "/leaderboard.db";
    }
    store_ = StoreFactory::Open(settings);
    const auto start = std::chrono::steady_clock::now();
    Fill(players);
    fillSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    service_ = std::make_unique<LeaderboardService>(settings, *store_);
    if (service_->Bind() < 0) return;
    service_->Start();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", service_->Port());
    client_->set_keep_alive(true);
    client_->set_tcp_nodelay(true);  // as the game's client does: no wait for the delayed ACK
  }
  ~Board() {
    client_.reset();
    service_.reset();
    store_.reset();
    if (!folder_.empty() && folder_ != ".") std::filesystem::remove_all(folder_);
  }

  bool Ready() const { return client_ != nullptr; }
  double FillSeconds() const { return fillSeconds_; }
  int IdAt(const std::string& position) const { return idAt_.at(position); }
  int ScoreOf(int id) const { return scores_[static_cast<size_t>(id - 1)]; }
  int Post(const std::string& path, const std::string& body) const {
    auto result = client_->Post(path, body, "application/x-www-form-urlencoded");
    return result ? result->status : 0;
  }
  /// An update of player id with its secret: the first one (a player filled in bulk has none yet) claims
  /// it with a create key, the later ones carry it.
  int Update(int id, int score) {
    const std::string body = "id=" + std::to_string(id) + "&name=Bench&score=" + std::to_string(score) +
                             "&aid=1&token=" + kToken;
    auto& secret = secrets_[id];
    auto result = client_->Post("/leaderboard/player",
                                body + (secret.empty() ? "&create_key=bench-create-key-0001" : "&secret=" + secret),
                                "application/x-www-form-urlencoded");
    if (!result) return 0;
    if (secret.empty() && result->status == 200)
      secret = nlohmann::json::parse(result->body, nullptr, false).value("secret", std::string());
    return result->status;
  }

 private:
  void Fill(int players) {
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<NewPlayer> bulk;
    bulk.reserve(static_cast<size_t>(players));
    for (int i = 0; i < players; ++i) {
      const int score = unit(random) < 0.05 ? 0 : static_cast<int>(std::pow(unit(random), 3) * 250000);
      bulk.push_back({"Player-" + std::to_string(i), score, i % 12});
      scores_.push_back(score);
    }
    store_->AddPlayers(bulk);
    // A fresh database gives ids 1, 2, ... in order; ties go to the earlier id.
    std::vector<int> order(static_cast<size_t>(players));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return ScoreOf(a) > ScoreOf(b); });
    idAt_["first"] = order.front();
    idAt_["middle"] = order[order.size() / 2];
    idAt_["last"] = order.back();
  }

  std::string folder_;
  std::unique_ptr<PostgresDatabase> postgres_;
  std::unique_ptr<LeaderboardStore> store_;
  std::unique_ptr<LeaderboardService> service_;
  std::unique_ptr<httplib::Client> client_;
  std::vector<int> scores_;
  std::map<std::string, int> idAt_;
  std::map<int, std::string> secrets_;
  double fillSeconds_ = 0;
};

Board& BoardOf(bool postgres, int players) {
  static std::map<std::pair<bool, int>, std::unique_ptr<Board>> boards;
  auto& board = boards[{postgres, players}];
  if (!board) board = std::make_unique<Board>(postgres, players);
  return *board;
}

void Query(benchmark::State& state, bool postgres, int players, const std::string& position) {
  Board& board = BoardOf(postgres, players);
  if (!board.Ready()) return state.SkipWithError("the service did not start");
  const std::string body = "num=20&id=" + std::to_string(board.IdAt(position)) + "&sort_type=desc&token=" + kToken;
  for (auto _ : state)
    if (board.Post("/leaderboard/top", body) != 200) return state.SkipWithError("a query failed");
  state.counters["fill_s"] = board.FillSeconds();  // how long the board took to fill, once
}

void Update(benchmark::State& state, bool postgres, int players, const std::string& position) {
  Board& board = BoardOf(postgres, players);
  if (!board.Ready()) return state.SkipWithError("the service did not start");
  const int id = board.IdAt(position);
  // Every update raises the best by one, so each one moves the player's band counts.
  static std::map<int, int> sent;
  int& score = sent.try_emplace(id, board.ScoreOf(id)).first->second;
  for (auto _ : state)
    if (board.Update(id, ++score) != 200) return state.SkipWithError("an update failed");
}

// Registers every combination once, at start-up, with the sizes of a full or a smoke run.
const bool kRegistered = [] {
  const std::vector<int> sizes = Smoke() ? std::vector<int>{100, 1000} : std::vector<int>{10000, 1000000};
  std::vector<bool> backends{false};
  if (std::getenv(kPostgresEnvironment)) backends.push_back(true);
  for (bool postgres : backends)
    for (int players : sizes)
      for (const char* position : {"first", "middle", "last"}) {
        const std::string suffix =
            std::string(postgres ? "Postgres/" : "Sqlite/") + std::to_string(players) + "/" + position;
        benchmark::RegisterBenchmark(("BM_LeaderboardQuery/" + suffix).c_str(), Query, postgres, players,
                                     std::string(position))
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("BM_LeaderboardUpdate/" + suffix).c_str(), Update, postgres, players,
                                     std::string(position))
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
      }
  return true;
}();

}  // namespace
