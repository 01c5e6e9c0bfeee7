#pragma once
// User: one row of the leaderboard as the service answers it.
#include <cstdint>
#include <string>

namespace Project::Game {

/// One leaderboard row (JSON keys in the comments).
class User {
 public:
  std::int32_t rank = 0;      ///< "u_rank": 1-based position
  std::int32_t id = 0;        ///< "_id_tmp": player id
  std::string name;           ///< "name_tmp": display name
  std::int32_t score = 0;     ///< "score_tmp": best score
  std::int32_t avatarId = 0;  ///< "avatar_tmp": avatar number
};

}  // namespace Project::Game
