// leaderboard_load: many game clients at once against a running leaderboard service, each on a kept-alive
// connection of its own: every client registers a player, then sends updates (each raising its best by
// one) or queries as fast as answers come, for a while. Prints the answers a second and the p50/p99
// latency. Used by tools/leaderboard_attacks.py to put one service build beside another.
//   leaderboard_load PORT TOKEN update|query CLIENTS SECONDS
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct ClientResult {
  std::vector<double> latenciesMs;
  int failures = 0;
};

void RunClient(int port, const std::string& token, bool updates, int index, Clock::time_point start,
               Clock::time_point end, ClientResult& out) {
  httplib::Client client("127.0.0.1", port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  client.set_read_timeout(10, 0);
  const std::string form = "application/x-www-form-urlencoded";
  char key[40];
  std::snprintf(key, sizeof key, "load-%08d-%08d-key", static_cast<int>(std::rand() % 100000000), index);
  auto created = client.Post("/leaderboard/player",
                             "id=-1&name=Load" + std::to_string(index) + "&score=0&aid=1&create_key=" + key + "&token=" + token,
                             form);
  if (!created || created->status != 200) {
    ++out.failures;
    return;
  }
  const nlohmann::json answer = nlohmann::json::parse(created->body, nullptr, false);
  const int id = answer.value("new_id", 0);
  const std::string secret = answer.value("secret", std::string());
  std::this_thread::sleep_until(start);
  int score = 0;
  while (Clock::now() < end) {
    const std::string body =
        updates ? "id=" + std::to_string(id) + "&name=Load" + std::to_string(index) + "&score=" + std::to_string(++score) +
                      "&aid=1&token=" + token + "&secret=" + secret
                : "num=20&id=" + std::to_string(id) + "&sort_type=desc&token=" + token;
    const auto sent = Clock::now();
    auto result = client.Post(updates ? "/leaderboard/player" : "/leaderboard/top", body, form);
    if (!result || result->status != 200) {
      ++out.failures;
      continue;
    }
    out.latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
  }
}

double Percentile(std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  return sorted[std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("usage: leaderboard_load PORT TOKEN update|query CLIENTS SECONDS\n", stderr);
    return 2;
  }
  const int port = std::atoi(argv[1]);
  const std::string token = argv[2];
  const bool updates = std::string(argv[3]) == "update";
  const int clients = std::atoi(argv[4]);
  const double seconds = std::atof(argv[5]);
  std::srand(static_cast<unsigned>(Clock::now().time_since_epoch().count()));
  // Everyone registers first; the clock starts when all are ready.
  const auto start = Clock::now() + std::chrono::seconds(2);
  const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  std::vector<ClientResult> results(static_cast<size_t>(clients));
  std::vector<std::thread> threads;
  for (int i = 0; i < clients; ++i)
    threads.emplace_back(RunClient, port, token, updates, i, start, end, std::ref(results[static_cast<size_t>(i)]));
  for (std::thread& thread : threads) thread.join();
  std::vector<double> all;
  int failures = 0;
  // A server that serves some clients while others wait shows it in the answers per client, not in
  // the latencies (the waiting clients send few requests).
  size_t fewest = SIZE_MAX, most = 0;
  for (const ClientResult& result : results) {
    all.insert(all.end(), result.latenciesMs.begin(), result.latenciesMs.end());
    failures += result.failures;
    fewest = std::min(fewest, result.latenciesMs.size());
    most = std::max(most, result.latenciesMs.size());
  }
  std::sort(all.begin(), all.end());
  std::printf("%s clients=%d per_second=%.0f p50_ms=%.2f p99_ms=%.2f max_ms=%.2f fewest=%zu most=%zu failures=%d\n",
              updates ? "update" : "query", clients, static_cast<double>(all.size()) / seconds, Percentile(all, 0.5),
              Percentile(all, 0.99), all.empty() ? 0.0 : all.back(), fewest, most, failures);
  return failures == 0 ? 0 : 1;
}
