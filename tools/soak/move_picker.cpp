/*
 * Chooses a move by trying them all one step ahead. The JSON board becomes a bit grid, each
 * placeable tray shape is compiled against it, and every anchor that fits is played on a copy and
 * scored. The highest score wins, and nothing is kept between calls except the advance of the
 * caller's random stream.
 */
#include "tools/soak/move_picker.h"

#include <vector>

#include "game/rules/board_grid.h"
#include "game/rules/shape_geometry.h"

namespace Soak {

namespace Rules = Project::Game::Rules;

namespace {

// Empty cells whose four neighbours are all filled or off the board: the cells that only a single
// block can fill later.
int BoxedIn(const Rules::BoardGrid& grid) {
  int boxed = 0;
  for (int r = 0; r < grid.rows(); ++r)
    for (int c = 0; c < grid.columns(); ++c) {
      if (grid.IsFilled(grid.Index(r, c))) continue;
      auto closed = [&](int rr, int cc) {
        // The bounds tests come first, so Index only gets cells on the board.
        return rr < 0 || cc < 0 || rr >= grid.rows() || cc >= grid.columns() || grid.IsFilled(grid.Index(rr, cc));
      };
      if (closed(r - 1, c) && closed(r + 1, c) && closed(r, c - 1) && closed(r, c + 1)) ++boxed;
    }
  return boxed;
}

}  // namespace

std::optional<Move> MovePicker::Best(const nlohmann::json& state, std::mt19937_64& random) {
  const nlohmann::json& board = state["board"];
  const nlohmann::json& tray = state["tray"];
  if (!board.is_array() || board.empty() || !tray.is_array()) return std::nullopt;
  auto sized = Rules::BoardGrid::Sized(static_cast<int>(board.size()), static_cast<int>(board[0].size()));
  if (!sized) return std::nullopt;
  Rules::BoardGrid grid = *sized;
  // A number of 0 or more is a filled cell; -1 or a non-number stays empty. Cells beyond the first
  // row's width are ignored.
  for (std::size_t r = 0; r < board.size(); ++r)
    for (std::size_t c = 0; c < board[r].size() && c < static_cast<std::size_t>(grid.columns()); ++c)
      if (board[r][c].is_number() && board[r][c].get<int>() >= 0)
        grid.SetFilled(grid.Index(static_cast<int>(r), static_cast<int>(c)), true);

  std::optional<Move> best;
  double bestValue = -1e18;
  for (std::size_t slot = 0; slot < tray.size(); ++slot) {
    const nlohmann::json& shape = tray[slot];
    if (!shape.is_object() || !shape.value("canPlace", false) || !shape["blocks"].is_array()) continue;
    std::vector<Rules::BlockOffset> blocks;
    for (const auto& b : shape["blocks"]) blocks.push_back({b[0].get<int>(), b[1].get<int>()});
    if (blocks.empty()) continue;
    const Rules::ShapeGeometry geometry = Rules::ShapeGeometry::FromBlocks(blocks);
    const Rules::BoardGrid::Plan plan = grid.Compile(geometry);
    Rules::Bits anchors = grid.FitAnchors(plan);
    while (anchors) {
      const int anchor = Rules::BoardGrid::LowestBit(anchors);
      // Drops the lowest set bit, so each anchor is tried once and the loop ends.
      anchors &= anchors - 1;
      Rules::BoardGrid after = grid;
      after.Place(plan, anchor);
      const Rules::Lines lines = after.FullLinesThrough(plan, anchor);
      // Clearing comes before BoxedIn, so cells opened by the clear count as open.
      after.Clear(lines);
      const int row = grid.RowOf(anchor), column = grid.ColumnOf(anchor);
      const double edge = (row == 0 || column == 0 || row == grid.rows() - 1 || column == grid.columns() - 1) ? 1 : 0;
      // One line, two boxed cells and an edge anchor give 100 - 16 + 2 = 86. These terms are all
      // even, so the draw of up to 1 only separates equal scores.
      const double value = lines.count * 100.0 - BoxedIn(after) * 8.0 + edge * 2.0 +
                           std::uniform_real_distribution<double>(0, 1)(random);
      if (value > bestValue) {
        bestValue = value;
        best = Move{static_cast<int>(slot), row, column};
      }
    }
  }
  return best;
}

}  // namespace Soak
