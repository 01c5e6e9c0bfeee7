// SIGINT and SIGTERM end the real program in every headless mode the way quitting does: the quit
// notice, the store closed, exit code 0. The bound on the wait is generous on purpose; how fast the
// exit is belongs to measurements, not to this test.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/prefs.h"
#include "tests/engine/platform/temp_dir.h"
#include "tests/support/spawn_program.h"

extern char** environ;

#ifdef BP_GAME_BINARY
namespace {

constexpr auto kGenerousBound = std::chrono::seconds(5);

// The game started with default signal handling whatever this test inherited (a background job of a
// script has SIGINT ignored), its standard input a pipe held open here, its output in files.
class Game {
 public:
  Game(const std::vector<std::string>& args, const std::string& dir) : out_(dir + "/out.txt"), err_(dir + "/err.txt") {
    int in[2];
    EXPECT_EQ(pipe(in), 0);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, in[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&files, in[1]);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_ = TestSupport::SpawnProgram(BP_GAME_BINARY, args, &files, environ);
    EXPECT_GT(pid_, 0);
    posix_spawn_file_actions_destroy(&files);
    close(in[0]);
    input_ = in[1];
  }
  ~Game() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (input_ >= 0) close(input_);
  }
  void Send(const std::string& line) {
    const std::string text = line + "\n";
    ASSERT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // Waits until the output holds n lines; false after the bound.
  bool WaitForAnswers(std::size_t n, std::chrono::seconds bound = kGenerousBound) {
    return WaitFor(bound, [&] {
      std::ifstream f(out_);
      std::size_t lines = 0;
      for (std::string l; std::getline(f, l);) ++lines;
      return lines >= n;
    });
  }
  // Waits for the exit; its status, or nullopt when the game still runs after the bound.
  std::optional<int> WaitForExit() {
    int status = 0;
    if (!WaitFor(kGenerousBound, [&] { return waitpid(pid_, &status, WNOHANG) == pid_; })) return std::nullopt;
    exited_ = true;
    return status;
  }
  void Signal(int sig) { kill(pid_, sig); }
  std::string Errors() const {
    std::ifstream f(err_);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

 private:
  template <class F>
  static bool WaitFor(std::chrono::seconds bound, F done) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  std::string out_, err_;
  pid_t pid_ = -1;
  int input_ = -1;
  bool exited_ = false;
};

const char* Name(int sig) { return sig == SIGINT ? "SIGINT" : "SIGTERM"; }

// Closed cleanly: no write-ahead log left beside the file, and the store opens and reads back.
void ExpectStoreClosed(const std::string& path, const char* key, const char* value) {
  EXPECT_FALSE(std::filesystem::exists(path + "-wal")) << "the store was not closed";
  Engine::Prefs prefs;
  ASSERT_TRUE(prefs.Open(path));
  if (key && value) {
    EXPECT_EQ(prefs.GetString(key, "missing"), value);
  }
  if (key) {
    EXPECT_TRUE(prefs.HasKey(key)) << key;
  }
  prefs.Close();
}

}  // namespace

TEST(QuitSignal, EndsALongHeadlessRun) {
  for (int sig : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(Name(sig));
    Engine::Testing::TempDir dir;
    const std::string store = dir.File("prefs.db");
    Game game({"--headless", "--frames", "100000000", "--prefs", store, "--log"}, dir.Path());
    // The store is opened after the handlers are in place; a moment later the frames are running.
    ASSERT_TRUE(game.WaitForAnswers(0));
    for (int i = 0; i < 500 && !std::filesystem::exists(store); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    game.Signal(sig);
    const std::optional<int> status = game.WaitForExit();
    ASSERT_TRUE(status) << "still running " << kGenerousBound.count() << " s after " << Name(sig);
    ASSERT_TRUE(WIFEXITED(*status)) << "killed by the signal instead of quitting";
    EXPECT_EQ(WEXITSTATUS(*status), 0) << game.Errors();
    EXPECT_NE(game.Errors().find(std::string("quitting on ") + Name(sig)), std::string::npos) << game.Errors();
    ExpectStoreClosed(store, nullptr, nullptr);
  }
}

// The driver waits on its input, which the caller keeps open: the signal still ends the session, and
// what the session wrote is in the store.
TEST(QuitSignal, EndsAnAutomationSessionWaitingForInput) {
  for (int sig : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(Name(sig));
    Engine::Testing::TempDir dir;
    const std::string store = dir.File("prefs.db");
    Game game({"--headless", "--automation", "--prefs", store, "--log"}, dir.Path());
    game.Send(R"({"cmd":"set_pref","key":"kept","text":"yes"})");
    ASSERT_TRUE(game.WaitForAnswers(1)) << game.Errors();
    game.Signal(sig);
    const std::optional<int> status = game.WaitForExit();
    ASSERT_TRUE(status) << "still running " << kGenerousBound.count() << " s after " << Name(sig);
    ASSERT_TRUE(WIFEXITED(*status)) << "killed by the signal instead of quitting";
    EXPECT_EQ(WEXITSTATUS(*status), 0) << game.Errors();
    EXPECT_NE(game.Errors().find(std::string("quitting on ") + Name(sig)), std::string::npos) << game.Errors();
    ExpectStoreClosed(store, "kept", "yes");
  }
}
// A leaderboard on loopback that takes connections and requests and never answers: every request to it
// stays in flight until its timeout, far longer than a quit may take.
class SilentService {
 public:
  SilentService() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(fd_, 16), 0);
    socklen_t length = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~SilentService() { close(fd_); }
  SilentService(const SilentService&) = delete;
  SilentService& operator=(const SilentService&) = delete;
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// The registration and the first fetch are on their way to a service that never answers when the signal
// comes: the quit does not wait for them, and the game ends as cleanly as ever.
TEST(QuitSignal, EndsASessionWithLeaderboardRequestsInFlight) {
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(Name(sig));
    SilentService silent;
    Engine::Testing::TempDir dir;
    const std::string store = dir.File("prefs.db");
    Game game({"--headless", "--automation", "--scene", "Main Menu", "--prefs", store, "--log", "--leaderboard",
               silent.Base()},
              dir.Path());
    game.Send(R"({"cmd":"step","frames":10})");
    game.Send(R"({"cmd":"leaderboard"})");
    // The menu scene builds its art first: a loaded machine may take a while to get there.
    ASSERT_TRUE(game.WaitForAnswers(2, std::chrono::seconds(60))) << game.Errors();
    std::ifstream answers(dir.File("out.txt"));
    std::string line, last;
    while (std::getline(answers, line)) last = line;
    EXPECT_NE(last.find("\"inFlight\":"), std::string::npos) << last;
    EXPECT_EQ(last.find("\"inFlight\":0"), std::string::npos) << "a request is on its way: " << last;
    game.Signal(sig);
    const std::optional<int> status = game.WaitForExit();
    ASSERT_TRUE(status) << "still running " << kGenerousBound.count() << " s after " << Name(sig);
    ASSERT_TRUE(WIFEXITED(*status)) << "killed by the signal instead of quitting";
    EXPECT_EQ(WEXITSTATUS(*status), 0) << game.Errors();
    EXPECT_NE(game.Errors().find(std::string("quitting on ") + Name(sig)), std::string::npos) << game.Errors();
    ExpectStoreClosed(store, "playerName", nullptr);
  }
}
#endif
