#pragma once
// LeaderboardJson: reads the service's answers into the records. Keys are read by name and unknown keys
// are ignored; whole numbers may come as JSON numbers or as decimal strings; a null counts as absent. An
// answer that is not JSON of the expected shape is refused as a whole, so no half-read record is kept.
#include <optional>
#include <string>

#include "game/leaderboard/leader_board_data.h"
#include "game/leaderboard/new_user.h"

namespace Project::Game {

/// The readers of the leaderboard service's answers.
class LeaderboardJson {
 public:
  /// The fill of a fetch: users emptied; an empty body stops there; otherwise "users" gives one new row
  /// per element in order and "player" overwrites the fields it has. False for a body of the wrong
  /// shape, which leaves users empty and player as it was. playerRead, when given, tells whether the
  /// answer had a "player" row.
  static bool FillLeaderBoard(const std::string& body, LeaderBoardData& data, bool* playerRead = nullptr);
  /// The registration answer {"new_id": N} with N a positive id; none for anything else.
  static std::optional<NewUser> ReadNewUser(const std::string& body);
  /// The "secret" of a create-or-update answer: 16 to 128 letters, digits, '-' or '_'; none for anything
  /// else (no secret, or not one the game could send back).
  static std::optional<std::string> ReadSecret(const std::string& body);
};

}  // namespace Project::Game
