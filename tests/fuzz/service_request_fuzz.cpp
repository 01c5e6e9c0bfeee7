// The bytes a stranger sends the leaderboard service: the live service (its HTTP front end, its form
// reader, its handlers and an SQLite store) on a loopback port takes each input as one connection's
// traffic and must answer or close, never crash; the service stays up for the next input.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "server/leaderboard_service.h"
#include "server/service_settings.h"
#include "server/sqlite_store.h"

namespace {

// The token the seed corpus carries, so inputs get past the token check into the handlers.
constexpr const char* kToken = "fuzz-token-0123456789abcdef";

struct LiveService {
  std::unique_ptr<Project::Service::SqliteStore> store;
  std::unique_ptr<Project::Service::LeaderboardService> service;
  int port = -1;

  LiveService() {
    const auto folder = std::filesystem::temp_directory_path() / ("fuzz-service-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Project::Service::ServiceSettings settings;
    settings.port = 0;
    settings.token = kToken;
    // No rate limit or score bound stops an input before the handlers; short deadlines keep inputs quick.
    settings.writeBurst = settings.createBurst = settings.playerWriteBurst = 0;
    settings.maxPointsPerSecond = 0;
    settings.maxCreateScore = -1;
    settings.threads = 2;
    settings.requestSeconds = 1;
    settings.idleSeconds = 1;
    settings.database = (folder / "leaderboard.db").string();
    store = std::make_unique<Project::Service::SqliteStore>(settings.database);
    service = std::make_unique<Project::Service::LeaderboardService>(settings, *store);
    port = service->Bind();
    if (port < 0) std::abort();
    service->Start();
  }
};

int Connect(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) std::abort();
  return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static LiveService live;
  const int fd = Connect(live.port);
  std::size_t sent = 0;
  while (sent < size) {
    const ssize_t n = ::send(fd, data + sent, size - sent, MSG_NOSIGNAL);
    if (n <= 0) break;  // the service may close early (a refused header): that is an answer
    sent += static_cast<std::size_t>(n);
  }
  ::shutdown(fd, SHUT_WR);
  // Read until the service closes; it must within its request and idle deadlines (1 s each), with room
  // for a machine busy with other work.
  char buffer[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 15000) <= 0) std::abort();  // neither an answer nor a close
    if (::recv(fd, buffer, sizeof buffer, 0) <= 0) break;
  }
  ::close(fd);
  return 0;
}
