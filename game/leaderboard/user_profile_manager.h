#pragma once
// UserProfileManager: the player's profile on the leaderboard service: the first-run name and
// registration, and the rename and avatar change made in the profile popup.
#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "game/foundation/singleton.h"
#include "game/leaderboard/leader_board_data.h"
#include "game/leaderboard/leaderboard_wire.h"
#include "services/http/http_options.h"

namespace Project::Game {

/// The player's profile (scene singleton).
class UserProfileManager : public Singleton<UserProfileManager> {
 public:
  /// Default preference keys of the profile values (the scenes set the same ones).
  static constexpr const char* kPlayerIdKey = "playerID";
  static constexpr const char* kPlayerNameKey = "playerName";
  static constexpr const char* kAvatarIdKey = "avatarID";

  std::string dataRequestURL;  ///< query endpoint
  std::string dataCreateURL;   ///< create-or-update endpoint
  std::string token;           ///< the game's access token; sent with every request, never logged
  std::string playerIdKey = kPlayerIdKey;
  std::string playerNameKey = kPlayerNameKey;
  std::string avatarIDKey = kAvatarIdKey;
  Services::HttpOptions http;  ///< timeouts and answer size of every request

  /// This client's own last fetch.
  LeaderBoardData leaderBoardData;

  /// The stored name (empty when none).
  std::string GetUserName() const;
  /// The stored avatar number (0 when none); read with the default key when no manager exists.
  static std::int32_t GetUserAvatarId();
  /// -1 from the manager's first frame on.
  std::int32_t AvatarID() const { return avatarId; }

  /// Registers the player with the stored name and best score and stores the id; then fetches, and has
  /// the kept client fetch too. Where the kept client is, it registers instead (once per run).
  Engine::Routine AddNewUserToDatabase();
  /// Renames the player; then stores the name and fetches; done (when set) hears how it ended. Before
  /// the player has an id the name is only stored: the registration carries it.
  Engine::Routine RenameCurrentUser(std::string name, RenameDone done = {});
  /// Changes the avatar; then fetches and reports the change.
  Engine::Routine ChangeUserAvatar(std::int32_t avatar);
  /// Fetches into this manager's record and stores the name and avatar it answers.
  Engine::Routine GetLeaderBoardDataFromDatabase();

  /// Starts ChangeUserAvatar on this manager.
  void ChangeUserAvatarFunction(std::int32_t avatar);
  /// Starts RenameCurrentUser on this manager.
  void RenameCurrentUserFunction(const std::string& name, RenameDone done = {});

  /// First frame: avatarId := -1; without a stored id, the default name (made once, then kept) and the
  /// registration.
  void OnStart() override;

 private:
  std::int32_t avatarId = 0;
  bool playerKnown_ = false;  // an answer has given the player's own row
  bool registering_ = false;  // this manager's own registration (only where no kept client is) is under way
};

}  // namespace Project::Game
