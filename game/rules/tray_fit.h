#pragma once
// TrayFit: the game-over test. A tray shape is usable when it fits with its anchor on some empty cell
// (in the orientation it has: turns are the rotate prop's business); the game is lost for want of moves
// when no tray shape fits, unless a slot is still waiting for the shape its move will bring.
#include <vector>

#include "game/rules/board_grid.h"
#include "game/rules/shape_geometry.h"

namespace Project::Game::Rules {

/// The tray tests on a board.
class TrayFit {
 public:
  /// For each shape of the list, whether it fits somewhere (a null entry never does).
  static std::vector<bool> Fitting(const BoardGrid& board, const std::vector<const ShapeGeometry*>& shapes);
  /// The shape that fits at the earliest anchor cell (ties: the earlier one of the list), as a list
  /// position; -1 when none fits.
  static int EarliestFit(const BoardGrid& board, const std::vector<const ShapeGeometry*>& shapes);
  /// The game is lost: no tray shape fits and no slot waits for a refill.
  static bool IsLost(const std::vector<bool>& fitting, bool slotWaitsForRefill);
};

}  // namespace Project::Game::Rules
