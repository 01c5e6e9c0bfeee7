/*
 * Searches a JSON game state by brute force, trying tray shapes cell by cell until one placement
 * passes.
 */
#include "tests/support/state_fit.h"

namespace TestSupport {

bool Fits(const nlohmann::json& board, const nlohmann::json& blocks, int r, int c) {
  const int ar = blocks[0][0], ac = blocks[0][1];
  for (const nlohmann::json& b : blocks) {
    const int rr = r + b[0].get<int>() + ar, cc = c + b[1].get<int>() - ac;
    // The range checks come first, so board is never indexed outside 0 to 9; -1 marks an empty
    // cell.
    if (rr < 0 || rr > 9 || cc < 0 || cc > 9 || board[rr][cc] != -1) return false;
  }
  return true;
}

std::optional<std::array<int, 3>> FirstFit(const nlohmann::json& state) {
  for (int slot = 0; slot < 3; ++slot) {
    const nlohmann::json& t = state["tray"][slot];
    // A null slot has no blocks to test.
    if (t.is_null()) continue;
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c)
        if (Fits(state["board"], t["blocks"], r, c)) return std::array<int, 3>{slot, r, c};
  }
  return std::nullopt;
}

}  // namespace TestSupport
