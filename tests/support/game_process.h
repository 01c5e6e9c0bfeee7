#pragma once
// GameProcess: the real game program started in its automation mode, with pipes to its standard input
// and output, so a test can drive it one command at a time and kill it at any moment.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/tutorials_start.h"

namespace TestSupport {

class GameProcess {
 public:
  /// Starts program with arguments (headless driver runs), its log on stderr thrown away; adverts fill
  /// nothing unless the arguments give --ad-fill, and no leaderboard service answers unless they give
  /// --leaderboard. The store starts with every tutorial and help seen (--tutorials-seen) unless
  /// tutorials is Fresh.
  GameProcess(const std::string& program, const std::vector<std::string>& arguments,
              Tutorials tutorials = Tutorials::Seen);
  /// Kills the program if it still runs and waits for it.
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  /// True while the program was started and has not been killed or waited for.
  bool Running() const { return pid_ > 0; }
  /// Sends one command line without waiting for its answer.
  bool Send(const nlohmann::json& command);
  /// The next answer line, or none when the program ends or says nothing within seconds.
  std::optional<nlohmann::json> Answer(double seconds = 60);
  /// Sends a command and returns its answer (an object with "ok": false when there was none).
  nlohmann::json Ask(const nlohmann::json& command);
  /// SIGKILL now, then waits for the program to be gone.
  void Kill();
  /// Sends quit and waits (a minute at most) for the program to end; its exit code (-1 when it did not end
  /// normally; a test failure and a kill when it had not ended in time).
  int Quit();

 private:
  void Reap();

  pid_t pid_ = -1;
  int in_ = -1;   // the program's standard input
  int out_ = -1;  // the program's standard output
  std::string buffer_;
};

}  // namespace TestSupport
