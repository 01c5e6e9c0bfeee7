#pragma once
// MovePicker: the soak bot's move heuristic on the rules core. Among every fitting place of every tray
// shape it prefers the move that clears the most lines, then the one that leaves the fewest cells
// boxed in, then fills the board's edges first; ties go to the bot's seeded random stream.
#include <optional>
#include <random>

#include <nlohmann/json.hpp>

namespace Soak {

/// A move: a tray slot and the cell its anchor block goes to.
struct Move {
  int slot = 0;
  int row = 0;
  int column = 0;
};

class MovePicker {
 public:
  /// The best move for the state's "board" and "tray" (none when no shape fits).
  static std::optional<Move> Best(const nlohmann::json& state, std::mt19937_64& random);
};

}  // namespace Soak
