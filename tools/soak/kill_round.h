#pragma once
// KillRound: the game killed (SIGKILL) at random moments of play on one store that outlives every kill,
// moves and their store writes included, adverts at the settings' fill. Before every restart the store
// must pass SQLite's integrity check; after it, each mode's game must be the one of its last acknowledged
// move (a move whose answer came back), or a clean start where none was, or where the last acknowledged
// move lost the game. A move whose answer the kill cut off may have been kept or not.
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Soak {

class KillRound {
 public:
  /// kills rounds with program on a store in folder, the bot's random stream from seed.
  KillRound(std::string program, std::string folder, std::uint64_t seed, int kills);
  /// Runs every round; false at the first break (described by Failure()).
  bool Run();
  /// The first break found.
  const std::string& Failure() const { return failure_; }
  /// Figures: kills, integrity checks, resumed games, clean starts, moves kept that the kill cut off.
  const std::map<std::string, std::int64_t>& Counts() const { return counts_; }

 private:
  struct Expected {
    nlohmann::json board;  // null: a clean start
    std::int64_t score = 0;
    bool moveInFlight = false;  // a move was sent whose answer the kill cut off
  };
  bool Round(int round);
  bool IntegrityOk(std::string& answer) const;
  bool Resumed(const std::string& mode, const nlohmann::json& state, std::string& why);

  std::string program_;
  std::string folder_;
  std::mt19937_64 random_;
  int kills_;
  std::map<std::string, Expected> expected_;  // by mode
  std::string mode_;                          // the mode of the current round
  std::map<std::string, std::int64_t> counts_;
  std::string failure_;
};

}  // namespace Soak
