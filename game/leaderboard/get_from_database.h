#pragma once
// GetFromDatabase: the leaderboard web service client, kept across scene loads and reached through its
// static instance. Its LeaderBoardData is what the leaderboard popup shows.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/leaderboard/leader_board_data.h"
#include "services/http/http_options.h"

namespace Project::Game {

/// The leaderboard client (kept, self-registering).
class GetFromDatabase : public Engine::Component {
 public:
  /// The live client, or empty.
  static inline Engine::Ref<GetFromDatabase> instance;

  std::string dataRequestURL;  ///< query endpoint
  std::string dataCreateURL;   ///< create-or-update endpoint
  std::string token;           ///< the game's access token; sent with every request, never logged
  // The same keys as UserProfileManager's.
  std::string playerIdKey = "playerID";      ///< preference key of the stored player id
  std::string playerNameKey = "playerName";  ///< preference key of the stored player name
  std::string avatarIDKey = "avatarID";      ///< preference key of the stored avatar number
  Services::HttpOptions http;  ///< timeouts and answer size of every request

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
  /// Fetches when a player id is stored; otherwise registers, unless a profile manager is there to do it.
  void OnStart() override;

 private:
  // True once an answer has given the player's own row, which is then stored after every fetch.
  bool playerKnown_ = false;
};

}  // namespace Project::Game
