#pragma once
// GamePipe: one game program under the automation driver, spoken to over its standard input and output.
// Every command sent is kept, so a failing session can be replayed line by line.
#include <sys/types.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Soak {

class GamePipe {
 public:
  using Json = nlohmann::json;

  /// Starts program with arguments (stderr goes to errorFile); Alive() tells whether it runs.
  GamePipe(const std::string& program, const std::vector<std::string>& arguments, const std::string& errorFile);
  /// Ends the program (quit, then a kill if it does not go within a few seconds).
  ~GamePipe();
  GamePipe(const GamePipe&) = delete;
  GamePipe& operator=(const GamePipe&) = delete;

  /// True while the program answers.
  bool Alive() const { return alive_; }
  /// Sends one command and returns its answer; null when the program has gone (or answered no JSON).
  Json Ask(const Json& command);
  /// Every command line sent so far, in order.
  const std::vector<std::string>& Sent() const { return sent_; }
  /// Sends one command without waiting for its answer.
  void SendOnly(const Json& command);
  /// Kills the program at once (SIGKILL) and reaps it.
  void Kill();
  /// Sends quit and waits for the exit code (-1 when it had to be killed or died on a signal).
  int Quit();

 private:
  bool ReadLine(std::string& line);

  pid_t pid_ = -1;
  int in_ = -1;   // the program's standard input
  int out_ = -1;  // the program's standard output
  bool alive_ = false;
  std::string buffer_;
  std::vector<std::string> sent_;
};

}  // namespace Soak
