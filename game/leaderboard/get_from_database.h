#pragma once
// GetFromDatabase: the leaderboard web service client, kept across scene loads and reached through its
// static instance. Its LeaderBoardData is what the leaderboard popup shows.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/leaderboard/leader_board_data.h"
#include "game/leaderboard/leaderboard_wire.h"
#include "services/http/http_options.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The leaderboard client (kept, self-registering).
class GetFromDatabase : public Singleton<GetFromDatabase> {
 public:

  std::string dataRequestURL;  ///< query endpoint
  std::string dataCreateURL;   ///< create-or-update endpoint
  std::string token;           ///< the game's access token; sent with every request, never logged
  // The same keys as UserProfileManager's.
  std::string playerIdKey = "playerID";      ///< preference key of the stored player id
  std::string playerNameKey = "playerName";  ///< preference key of the stored player name
  std::string avatarIDKey = "avatarID";      ///< preference key of the stored avatar number
  std::string unsentBestKey = "unsentBestScore";  ///< preference key of a best score the service has not taken yet
  Services::HttpOptions http;  ///< timeouts and answer size of every request

  /// The last successful fetch (empty list before the first).
  LeaderBoardData leaderBoardData;

  /// First wait before a failed submission is sent again; each failure doubles it...
  static constexpr double kFirstRetrySeconds = 2;
  /// ...up to this.
  static constexpr double kLongestRetrySeconds = 300;
  /// A Retry-After longer than this is read as this (the next start sends it anyway).
  static constexpr double kLongestRetryAfterSeconds = 3600;

  /// Registers the player with the stored name and best score, stores the new id, then fetches. Does
  /// nothing when an id is stored or a registration is already under way.
  Engine::Routine AddNewUserToDatabase();
  /// Starts AddNewUserToDatabase on this client (which outlives scenes) unless it would do nothing.
  void RegisterOnce();
  /// True while a registration is waiting for its answer.
  bool Registering() const { return registering_; }
  /// Keeps the best score as unsent (the higher of it and one kept before) and has this client send it,
  /// now or after the wait a failure set; then fetches. The caller may run it on its own component:
  /// the sending belongs to this client and outlives the caller's scene.
  Engine::Routine UpdateCurrentUserScore(std::int32_t score);
  /// The stored best score the service has not taken yet, if any.
  std::optional<std::int32_t> UnsentBest() const;
  /// Renames the player; then stores the name, reports the rename and fetches. Run on the leaderboard
  /// popup; done (when set) hears how it ended. Before the player has an id the name is only stored:
  /// the registration carries it.
  Engine::Routine RenameCurrentUser(std::int32_t id, std::string name, RenameDone done = {});
  /// Fetches the top 20 with the player's own row and stores the name and avatar it answers.
  Engine::Routine GetLeaderBoardDataFromDatabase();

  /// Becomes the instance and survives scene loads, or removes itself when one exists.
  void OnCreate() override;
  /// Fetches and sends an unsent best when a player id is stored; otherwise registers.
  void OnStart() override;
  /// Routines stop with a disabled client: nothing is under way any more.
  void OnDisable() override;

  /// Shows a name the service has taken in the last fetch's rows of the player, until the next fetch.
  void ShowAcceptedName(const std::string& name);

 private:
  Engine::Routine SendUnsentBest();
  void KeepUnsentBest(std::int32_t score);
  void StartSending();

  // True once an answer has given the player's own row, which is then stored after every fetch.
  bool playerKnown_ = false;
  bool registering_ = false;  // one registration in flight per run at most
  bool sending_ = false;      // the unsent best is being sent or waits for its retry
  double retryWait_ = kFirstRetrySeconds;
};

}  // namespace Project::Game
