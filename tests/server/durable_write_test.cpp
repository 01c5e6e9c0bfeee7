// Writes that share a commit are still durable one by one: the program, killed outright (SIGKILL) while
// many clients write at once, has on disk every update it had acknowledged, and rank counts that agree
// with the scores.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/sqlite_store.h"
#include "tests/engine/platform/temp_dir.h"
#include "tests/support/spawn_program.h"

#ifdef BP_LEADERBOARD_BINARY
namespace {

constexpr const char* kToken = "durable-test-token";

// The port the program says it listens on, read from its log file; 0 when it did not say so in time.
int WaitForPort(const std::string& logPath, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)");
  while (std::chrono::steady_clock::now() < end) {
    std::ifstream in(logPath);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    std::smatch match;
    if (std::regex_search(text, match, listening)) return std::stoi(match[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return 0;
}

// One game client: registers, then raises its best by one again and again; remembers the last best the
// service acknowledged.
struct Writer {
  int id = 0;
  std::atomic<int> acknowledged{0};
};

void Write(int port, Writer& writer, int index, const std::atomic<bool>& stop) {
  httplib::Client client("127.0.0.1", port);
  client.set_keep_alive(true);
  client.set_read_timeout(5, 0);
  const std::string form = "application/x-www-form-urlencoded";
  const std::string token = std::string("&token=") + kToken;
  auto created = client.Post("/leaderboard/player", "id=-1&name=W" + std::to_string(index) + "&score=0&aid=1" + token, form);
  if (!created || created->status != 200) return;
  const auto answer = nlohmann::json::parse(created->body, nullptr, false);
  const std::string secret = answer.value("secret", std::string());
  writer.id = answer.value("new_id", 0);
  for (int score = 1; !stop; ++score) {
    auto result = client.Post("/leaderboard/player",
                              "id=" + std::to_string(writer.id) + "&name=W" + std::to_string(index) +
                                  "&score=" + std::to_string(score) + "&aid=1&secret=" + secret + token,
                              form);
    if (!result) return;  // killed
    if (result->status == 200) writer.acknowledged = score;
  }
}

TEST(DurableWrites, AKilledServiceKeepsEveryAcknowledgedUpdate) {
  Engine::Testing::TempDir folder;
  const std::string database = folder.File("lb.db");
  const std::string config = folder.File("leaderboard.json");
  const std::string logPath = folder.File("service.log");
  std::ofstream(config) << R"({"maxPointsPerSecond": 0, "writeBurst": 0, "playerWriteBurst": 0, "createBurst": 0})";
  std::vector<std::string> env = {std::string("BLOCKPUZZLE_LEADERBOARD_TOKEN=") + kToken,
                                  "BLOCKPUZZLE_LEADERBOARD_DATABASE=" + database, "BLOCKPUZZLE_LEADERBOARD_PORT=0"};
  if (const char* lsan = getenv("LSAN_OPTIONS")) env.push_back(std::string("LSAN_OPTIONS=") + lsan);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const pid_t pid = TestSupport::SpawnProgram(BP_LEADERBOARD_BINARY, {"--config", config}, &files, envp.data());
  posix_spawn_file_actions_destroy(&files);
  ASSERT_GT(pid, 0);
  const int port = WaitForPort(logPath, 60);
  if (port == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    FAIL() << "the service did not start";
  }

  std::vector<Writer> writers(24);
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  for (size_t i = 0; i < writers.size(); ++i)
    threads.emplace_back(Write, port, std::ref(writers[i]), static_cast<int>(i), std::cref(stop));
  // Killed mid-stream, once many writes have been acknowledged (or after a while on a slow machine).
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  auto total = [&] {
    int sum = 0;
    for (const Writer& writer : writers) sum += writer.acknowledged;
    return sum;
  };
  while (total() < 1500 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  stop = true;
  for (std::thread& thread : threads) thread.join();

  ASSERT_GT(total(), 0);
  Project::Service::SqliteStore store(database);
  for (const Writer& writer : writers) {
    ASSERT_GT(writer.id, 0);
    const auto board = store.Query(1, writer.id);
    EXPECT_GE(board.player.score, writer.acknowledged) << "player " << writer.id;
  }
  // The rank counts a group wrote together were kept with the scores: every rank is the place in a sort.
  const auto top = store.Query(static_cast<int>(writers.size()), -1).top;
  ASSERT_EQ(top.size(), writers.size());
  for (size_t place = 0; place < top.size(); ++place)
    EXPECT_EQ(store.Query(0, top[place].id).player.rank, static_cast<int>(place) + 1) << "player " << top[place].id;
}

}  // namespace
#endif
