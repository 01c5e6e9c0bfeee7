#pragma once
// SoakGame: one seeded session of the game, played through the automation driver by the move heuristic
// and by random taps, drags, button presses, back keys, focus and pause changes on whatever screen it
// reaches. After every step it checks what must always hold (see Check*), and stops at the first break.
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/soak/game_pipe.h"

namespace Soak {

/// How a session is run.
struct SoakOptions {
  std::string program;                ///< the game program
  std::string folder;                 ///< where the session's store, analytics and logs go
  std::string mode;                   ///< CLASSIC ... CHALLENGE
  std::uint64_t seed = 0;             ///< the game's and the bot's seed
  int steps = 300;                    ///< steps at most
  bool fullFill = false;              ///< adverts at fill 1, else at the settings' fill
  bool tutorials = false;             ///< the tutorials still ahead (else marked seen at the start)
  std::string leaderboard;            ///< a local leaderboard service's base, or empty
};

/// What a session did and found.
struct SoakResult {
  bool passed = true;
  std::string failure;                       ///< the first invariant broken, with its figures
  std::vector<std::string> commands;         ///< every command sent, for the replay
  std::vector<std::string> arguments;        ///< the program's arguments, for the replay
  std::map<std::string, std::int64_t> counts;  ///< checks made and actions taken, by name
};

class SoakGame {
 public:
  explicit SoakGame(SoakOptions options);
  /// Plays the session to its end (its steps, the program quitting, or a break).
  SoakResult Play();

 private:
  using Json = nlohmann::json;

  void Act();
  void RandomAction();
  bool Refresh();
  void CheckStack();
  void CreditLineCoins();
  void CheckScore();
  void CheckLedger();
  void CheckSavedBoard();
  void CheckLostGameTakesNoMove();
  void Fail(const std::string& what);
  Json Ask(const Json& command);
  int Roll(int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(random_)); }

  SoakOptions options_;
  std::mt19937_64 random_;
  std::unique_ptr<GamePipe> game_;
  SoakResult result_;
  Json state_;      // the last "state"
  Json objects_;    // the last "tree"
  bool inGame_ = false;
  std::string mode_;  // the mode of the game on screen
  static constexpr int kEntrySteps = 3;
  static constexpr int kLineCoinReward = 50;  // coins for four lines or more in one move
  int sinceEntry_ = 0;  // refreshes since the game on screen was entered
  // The score as the sum of every move's points since the game began.
  std::int64_t scoreSum_ = 0;
  std::int64_t lastScore_ = 0;
  Json lastPointsSeen_;
  // The coin ledger: the balance at the start plus every grant minus every spend reported.
  bool ledgerStarted_ = false;
  std::int64_t ledger_ = 0;
  bool settled_ = false;  // nothing moved since the last move had its time to be scored and saved
};

}  // namespace Soak
