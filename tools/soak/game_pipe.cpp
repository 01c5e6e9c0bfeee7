/*
 * Runs a child program and exchanges lines of JSON with it over two pipes. Answers are matched to
 * commands by order alone, so the answer to a SendOnly stays unread and a later Ask would get it
 * first. A failed write or a missing answer clears alive_, while pid_ stays set until Kill or Quit
 * has reaped the child.
 */
#include "tools/soak/game_pipe.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace Soak {

namespace {
// A sanitized game on a busy machine may take this long for one command (a scene load, a long step).
constexpr int kAnswerMilliseconds = 120000;
}  // namespace

GamePipe::GamePipe(const std::string& program, const std::vector<std::string>& arguments, const std::string& errorFile) {
  int toChild[2], fromChild[2];
  // Both pipes close on exec but the dup2 copies on descriptors 0 and 1 do not, so the program
  // holds no write end of its own input and sees end of file once in_ is closed.
  if (::pipe2(toChild, O_CLOEXEC) != 0) return;
  if (::pipe2(fromChild, O_CLOEXEC) != 0) {
    ::close(toChild[0]);
    ::close(toChild[1]);
    return;
  }
  std::vector<std::string> args{program};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of args, so args must not change from here until execv.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(toChild[0], STDIN_FILENO);
    ::dup2(fromChild[1], STDOUT_FILENO);
    const int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err >= 0) ::dup2(err, STDERR_FILENO);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  in_ = toChild[1];
  out_ = fromChild[0];
  alive_ = pid_ > 0;
}

GamePipe::~GamePipe() {
  if (pid_ > 0) Quit();
  if (in_ >= 0) ::close(in_);
  if (out_ >= 0) ::close(out_);
}

bool GamePipe::ReadLine(std::string& line) {
  for (;;) {
    // A read may bring part of a line or more than one: from "{}\n{" the caller gets "{}", and "{"
    // waits in buffer_ for the next call.
    const std::size_t end = buffer_.find('\n');
    if (end != std::string::npos) {
      line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return true;
    }
    pollfd p{out_, POLLIN, 0};
    if (::poll(&p, 1, kAnswerMilliseconds) <= 0) return false;
    char chunk[65536];
    const ssize_t n = ::read(out_, chunk, sizeof chunk);
    if (n <= 0) return false;
    buffer_.append(chunk, static_cast<std::size_t>(n));
  }
}

GamePipe::Json GamePipe::Ask(const Json& command) {
  if (!alive_) return nullptr;
  const std::string line = command.dump();
  sent_.push_back(line);
  const std::string framed = line + "\n";
  for (std::size_t sent = 0; sent < framed.size();) {
    const ssize_t n = ::write(in_, framed.data() + sent, framed.size() - sent);
    if (n <= 0) {
      alive_ = false;
      return nullptr;
    }
    sent += static_cast<std::size_t>(n);
  }
  std::string answer;
  if (!ReadLine(answer)) {
    alive_ = false;
    return nullptr;
  }
  Json parsed = Json::parse(answer, nullptr, false);
  return parsed.is_discarded() ? Json(nullptr) : parsed;
}

void GamePipe::SendOnly(const Json& command) {
  if (!alive_) return;
  const std::string framed = command.dump() + "\n";
  sent_.push_back(command.dump());
  if (::write(in_, framed.data(), framed.size()) != static_cast<ssize_t>(framed.size())) alive_ = false;
}

void GamePipe::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  // With pid_ cleared, a later Quit or the destructor sends nothing to a process id the system may
  // have reused.
  pid_ = -1;
  alive_ = false;
}

int GamePipe::Quit() {
  if (pid_ <= 0) return -1;
  // This Ask may itself wait 120 s for bytes before the 30 s below begin.
  if (alive_) Ask({{"cmd", "quit"}});
  alive_ = false;
  int status = 0;
  for (int i = 0; i < 300; ++i) {  // up to 30 s: a sanitized program checks for leaks on its way out
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  return -1;
}

}  // namespace Soak
