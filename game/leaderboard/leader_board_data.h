#pragma once
// LeaderBoardData: the last leaderboard fetched from the service.
#include <vector>

#include "game/leaderboard/user.h"

namespace Project::Game {

/// The top rows and the asking player's own row.
class LeaderBoardData {
 public:
  std::vector<User> users;  ///< "users": the top rows in rank order (at most 20 are asked for)
  User player;              ///< "player": the asking player's own row
};

}  // namespace Project::Game
