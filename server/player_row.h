#pragma once
// PlayerRow: one player as the leaderboard answers it.
#include <cstdint>
#include <string>

namespace Project::Service {

/// A ranked player; rank 0 means not on the board (an unknown id).
struct PlayerRow {
  std::int32_t rank = 0;    ///< 1-based position, 0 when unknown
  std::int32_t id = 0;      ///< player id
  std::string name;         ///< display name
  std::int32_t score = 0;   ///< best score
  std::int32_t avatar = 0;  ///< avatar number
};

}  // namespace Project::Service
