#pragma once
// GetFromDatabase: the leaderboard web service client, kept across scene loads and reached through its
// static instance. Its LeaderBoardData is what the leaderboard popup shows.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/leaderboard/leader_board_data.h"

namespace Project::Game {

/// The leaderboard client (kept, self-registering).
class GetFromDatabase : public Engine::Component {
 public:
  /// The live client, or empty.
  static inline Engine::Ref<GetFromDatabase> instance;

  std::string dataRequestURL;  ///< query endpoint
  std::string dataCreateURL;   ///< create-or-update endpoint
  std::string token;           ///< the game's access token; sent with every request, never logged
  std::string playerIdKey;     ///< preference key of the stored player id
  std::string playerNameKey;   ///< preference key of the stored player name
  std::string avatarIDKey;     ///< preference key of the stored avatar number

  /// The last successful fetch (empty list before the first).
  LeaderBoardData leaderBoardData;

  /// Registers the player with the best score; then fetches.
  Engine::Routine AddNewUserToDatabase();
  /// Submits a best score; then fetches. The caller runs it on its own component.
  Engine::Routine UpdateCurrentUserScore(std::int32_t score);
  /// Renames the player; then reports the rename and fetches. Run on the leaderboard popup.
  Engine::Routine RenameCurrentUser(std::int32_t id, std::string name);
  /// Fetches the top 20 with the player's own row and stores the name and avatar it answers.
  Engine::Routine GetLeaderBoardDataFromDatabase();

  /// Becomes the instance and survives scene loads, or removes itself when one exists.
  void OnCreate() override;
  /// Fetches when a player id is stored, registers otherwise.
  void OnStart() override;
};

}  // namespace Project::Game
