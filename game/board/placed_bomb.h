#pragma once
// PlacedBomb: one bomb of a saved game or template.
#include <cstdint>

namespace Project::Game {

/// A bomb cell and its counter.
struct PlacedBomb {
  std::int32_t rowID = 0;        ///< row of the bomb cell
  std::int32_t columnID = 0;     ///< column of the bomb cell
  std::int32_t bombCounter = 0;  ///< moves left before it goes off

  /// An empty record.
  PlacedBomb() = default;
  /// A bomb at (rowID, columnID) with its counter.
  PlacedBomb(std::int32_t row, std::int32_t column, std::int32_t counter)
      : rowID(row), columnID(column), bombCounter(counter) {}
  friend bool operator==(const PlacedBomb&, const PlacedBomb&) = default;
};

}  // namespace Project::Game
