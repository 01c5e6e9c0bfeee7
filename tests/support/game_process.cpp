#include "tests/support/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

namespace TestSupport {
namespace {
// Time a quit game gets to end (a sanitized build on a busy machine saves and closes slowly).
constexpr std::chrono::seconds kQuitBound{60};
}  // namespace

GameProcess::GameProcess(const std::string& program, const std::vector<std::string>& arguments, Tutorials tutorials) {
  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0) return;
  if (pipe(fromChild) != 0) {
    close(toChild[0]);
    close(toChild[1]);
    return;
  }
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // Adverts would cover the game the test drives: none fill unless the test asks for a rate.
  if (std::find(arguments.begin(), arguments.end(), "--ad-fill") == arguments.end())
    words.insert(words.end(), {"--ad-fill", "0"});
  // Nor does the game reach a leaderboard service the developer may be running: port 9 of this machine
  // has none, unless the test names one.
  if (std::find(arguments.begin(), arguments.end(), "--leaderboard") == arguments.end())
    words.insert(words.end(), {"--leaderboard", "http://127.0.0.1:9"});
  // Tests of ordinary play start past the tutorial and the help, as a returning player does.
  if (tutorials == Tutorials::Seen) words.emplace_back("--tutorials-seen");
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  // The environment is made before the fork: between fork and exec the child may only make async-signal-safe
  // calls, and setenv allocates (a sanitizer's allocator lock held by another thread at the fork hangs it).
  std::vector<std::string> environment{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
  for (char** e = environ; e && *e; ++e)
    if (std::strncmp(*e, "SDL_VIDEODRIVER=", 16) != 0 && std::strncmp(*e, "SDL_AUDIODRIVER=", 16) != 0)
      environment.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDERR_FILENO);
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  close(toChild[0]);
  close(fromChild[1]);
  in_ = toChild[1];
  out_ = fromChild[0];
  if (pid_ < 0) {
    close(in_);
    close(out_);
    in_ = out_ = -1;
  }
}

GameProcess::~GameProcess() {
  if (Running()) Kill();
  if (in_ >= 0) close(in_);
  if (out_ >= 0) close(out_);
}

bool GameProcess::Send(const nlohmann::json& command) {
  if (in_ < 0) return false;
  const std::string line = command.dump() + "\n";
  std::size_t sent = 0;
  // A write may take only part of a long line, so the rest follows from where it stopped.
  while (sent < line.size()) {
    const ssize_t n = write(in_, line.data() + sent, line.size() - sent);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<nlohmann::json> GameProcess::Answer(double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (true) {
    // Looked at before waiting, since one read can bring several lines; what follows the first
    // newline stays for the next call.
    if (const auto end = buffer_.find('\n'); end != std::string::npos) {
      const std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      // With exceptions turned off, a line that is not JSON gives a discarded value instead of a
      // throw.
      return nlohmann::json::parse(line, nullptr, false);
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (out_ < 0 || left <= 0) return std::nullopt;
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) return std::nullopt;
    char chunk[4096];
    const ssize_t n = read(out_, chunk, sizeof chunk);
    if (n <= 0) return std::nullopt;
    buffer_.append(chunk, static_cast<std::size_t>(n));
  }
}

nlohmann::json GameProcess::Ask(const nlohmann::json& command) {
  if (!Send(command)) return {{"ok", false}, {"error", "the program does not take commands"}};
  return Answer().value_or(nlohmann::json{{"ok", false}, {"error", "no answer"}});
}

void GameProcess::Kill() {
  if (!Running()) return;
  kill(pid_, SIGKILL);
  Reap();
}

int GameProcess::Quit() {
  if (!Running()) return -1;
  Send({{"cmd", "quit"}});
  // A game that does not end is killed after the bound, failing the test instead of holding the run.
  const auto deadline = std::chrono::steady_clock::now() + kQuitBound;
  int status = 0;
  pid_t done = 0;
  while ((done = waitpid(pid_, &status, WNOHANG)) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ADD_FAILURE() << "the game had not ended " << kQuitBound.count() << " s after quit; killed";
      Kill();
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  pid_ = -1;
  return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void GameProcess::Reap() {
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

}  // namespace TestSupport
