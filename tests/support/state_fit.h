#pragma once
// Reading the driver's state answer as a player would: where does a tray shape fit on the board?
#include <array>
#include <optional>

#include <nlohmann/json.hpp>

namespace TestSupport {

/// True when the shape's blocks (anchor first, as the state lists them) land on empty cells with the
/// anchor over cell (r, c) of a 10 x 10 board of blockIDs.
bool Fits(const nlohmann::json& board, const nlohmann::json& blocks, int r, int c);
/// The first slot, row and column where a tray shape of the state fits, or none.
std::optional<std::array<int, 3>> FirstFit(const nlohmann::json& state);

}  // namespace TestSupport
