// The HTTP client's cost per frame while requests are in flight: one poll (the curl_multi_perform a
// frame makes), and a whole frame of an empty scene, with 0, 1 and 8 requests waiting on a loopback
// server that takes them and never answers.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_config.h"
#include "engine/core/runtime.h"
#include "services/http/http_client.h"

namespace {
// Accepts connections and reads whatever comes, answering nothing, until destroyed.
class SilentServer {
 public:
  SilentServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 64);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~SilentServer() {
    stop_ = true;
    thread_.join();
    for (const pollfd& p : fds_) close(p.fd);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/leaderboard/top"; }

 private:
  void Serve() {
    fds_.push_back({listener_, POLLIN, 0});
    char buffer[4096];
    while (!stop_) {
      if (poll(fds_.data(), fds_.size(), 20) <= 0) continue;
      for (std::size_t i = 0; i < fds_.size(); ++i) {
        if (!(fds_[i].revents & POLLIN)) continue;
        if (fds_[i].fd == listener_) {
          const int client = accept(listener_, nullptr, nullptr);
          if (client >= 0) fds_.push_back({client, POLLIN, 0});
        } else if (read(fds_[i].fd, buffer, sizeof buffer) <= 0) {
          fds_[i].events = 0;  // closed by the client: kept until the end, watched no more
        }
      }
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::vector<pollfd> fds_;
};

// n requests sent and their connections made, so the loop measures the wait for an answer.
std::vector<std::shared_ptr<Services::HttpRequest>> InFlight(const SilentServer& server, int n, Engine::Runtime& rt) {
  std::vector<std::shared_ptr<Services::HttpRequest>> requests;
  const std::vector<Services::FormField> form = {{"num", "20"}, {"id", "57"}, {"sort_type", "desc"}, {"token", "t"}};
  for (int i = 0; i < n; ++i) requests.push_back(Services::HttpClient::Instance().PostForm(server.Url(), form, {60, 5, 262144}));
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    rt.StepFrames(1);
  }
  return requests;
}

void BM_HttpPoll(benchmark::State& state) {
  Engine::Runtime rt{Bench::GameConfig()};
  SilentServer server;
  const auto requests = InFlight(server, static_cast<int>(state.range(0)), rt);
  for (auto _ : state) Services::HttpClient::Instance().Poll();
  if (Services::HttpClient::Instance().InFlight() != requests.size()) state.SkipWithError("a request ended early");
}
BENCHMARK(BM_HttpPoll)->Arg(0)->Arg(1)->Arg(8);

void BM_EmptyFrameWithRequestsInFlight(benchmark::State& state) {
  Engine::Runtime rt{Bench::GameConfig()};
  SilentServer server;
  const auto requests = InFlight(server, static_cast<int>(state.range(0)), rt);
  for (auto _ : state) rt.Step(Engine::Time::kFixedStep);
  if (Services::HttpClient::Instance().InFlight() != requests.size()) state.SkipWithError("a request ended early");
}
BENCHMARK(BM_EmptyFrameWithRequestsInFlight)->Arg(0)->Arg(1)->Arg(8);
}  // namespace
