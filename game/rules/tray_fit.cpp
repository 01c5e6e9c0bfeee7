/*
 * Turns BoardGrid's anchor answers into three results: a flag per shape, the position of the shape
 * with the lowest fitting cell, and whether the game is lost.
 */
#include "game/rules/tray_fit.h"

#include <algorithm>

namespace Project::Game::Rules {

std::vector<bool> TrayFit::Fitting(const BoardGrid& board, const std::vector<const ShapeGeometry*>& shapes) {
  std::vector<bool> fits;
  fits.reserve(shapes.size());
  for (const ShapeGeometry* shape : shapes) fits.push_back(shape && board.FitAnchors(*shape) != 0);
  return fits;
}

int TrayFit::EarliestFit(const BoardGrid& board, const std::vector<const ShapeGeometry*>& shapes) {
  int best = -1, bestCell = -1;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    if (!shapes[i]) continue;
    const int at = board.FirstFit(*shapes[i]);
    // Strict less-than keeps the earlier shape on a tie: first fits at cells 12, 5 and 5 give
    // position 1.
    if (at >= 0 && (bestCell < 0 || at < bestCell)) best = static_cast<int>(i), bestCell = at;
  }
  return best;
}

bool TrayFit::IsLost(const std::vector<bool>& fitting, bool slotWaitsForRefill) {
  // none_of is true for an empty list, so no shapes and no waiting slot counts as lost.
  return !slotWaitsForRefill && std::none_of(fitting.begin(), fitting.end(), [](bool f) { return f; });
}

}  // namespace Project::Game::Rules
