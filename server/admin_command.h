#pragma once
// AdminCommand: the operator's corrections, "blockpuzzle-leaderboard admin ...": a player's best score
// or name set through the store, which keeps the rank counts right (a row edited by hand would not).
#include <string>
#include <vector>

#include "server/leaderboard_store.h"

namespace Project::Service {

class AdminCommand {
 public:
  /// What the operator's command did: the exit code and the text for standard output or error.
  struct Outcome {
    int exitCode = 0;
    std::string out;
    std::string error;
  };

  /// The usage text.
  static const char* Usage();
  /// Runs the arguments after "admin" on store.
  static Outcome Run(const std::vector<std::string>& arguments, LeaderboardStore& store);
};

}  // namespace Project::Service
