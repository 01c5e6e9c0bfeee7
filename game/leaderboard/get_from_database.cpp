#include "game/leaderboard/get_from_database.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/prefs.h"
#include "game/analytics/analytics_connector.h"
#include "game/analytics/global_internet.h"
#include "game/leaderboard/leaderboard_json.h"
#include "game/leaderboard/leaderboard_wire.h"
#include "game/leaderboard/user_profile_manager.h"

// Routines may run on another component (the scoring flow, the leaderboard popup): they reach this client
// only through a reference that reads empty once it is gone, and stop waiting (releasing the request) then.
namespace Project::Game {
namespace {
Engine::Prefs& Store() { return Engine::Prefs::Current(); }
}  // namespace

void GetFromDatabase::OnCreate() {
  if (instance && instance.get() != this) {
    object().Destroy();
    return;
  }
  instance = this;
  object().DontDestroyOnLoad();
}

void GetFromDatabase::OnStart() {
  if (Store().HasKey(playerIdKey)) {
    StartRoutine(GetLeaderBoardDataFromDatabase());
  } else if (!UserProfileManager::FindExisting()) {
    StartRoutine(AddNewUserToDatabase());
  }
  // Otherwise the profile registers the player on its first frame and hands this client its fetch: a
  // second registration here would put a copy of the player, never updated, on the leaderboard.
}

Engine::Routine GetFromDatabase::AddNewUserToDatabase() {
  Engine::Ref<GetFromDatabase> self(this);
  auto request = LeaderboardWire::Post(
      dataCreateURL, LeaderboardWire::UpdateFields(-1, Store().GetString(playerNameKey, ""), LeaderboardWire::BestScore(), 0, token),
      http);
  Engine::WaitUntil answered{LeaderboardWire::Answered(*request, self)};
  co_await answered;
  if (!self || !LeaderboardWire::Succeeded(*request, "the registration")) co_return;
  Engine::LogInfo(request->body());
  // This client does not keep the new id: the profile's registration stores the player's id.
  if (!LeaderboardJson::ReadNewUser(request->body())) {
    Engine::LogError("Leaderboard: the registration answer has no new id");
    co_return;
  }
  self->StartRoutine(self->GetLeaderBoardDataFromDatabase());
}

Engine::Routine GetFromDatabase::UpdateCurrentUserScore(std::int32_t score) {
  Engine::Ref<GetFromDatabase> self(this);
  Engine::LogInfo("Leaderboard: best score " + std::to_string(score) + " to submit");
  auto request = LeaderboardWire::Post(
      dataCreateURL,
      LeaderboardWire::UpdateFields(Store().GetInt(playerIdKey, 0), Store().GetString(playerNameKey, ""), score,
                                    Store().GetInt(avatarIDKey, 0), token),
      http);
  Engine::WaitUntil answered{LeaderboardWire::Answered(*request, self)};
  co_await answered;
  if (!self || !LeaderboardWire::Succeeded(*request, "the score submission")) co_return;
  self->StartRoutine(self->GetLeaderBoardDataFromDatabase());
}

Engine::Routine GetFromDatabase::RenameCurrentUser(std::int32_t id, std::string name) {
  Engine::Ref<GetFromDatabase> self(this);
  auto request = LeaderboardWire::Post(
      dataCreateURL,
      LeaderboardWire::UpdateFields(id, name, LeaderboardWire::BestScore(), Store().GetInt(avatarIDKey, 0), token), http);
  Engine::WaitUntil answered{LeaderboardWire::Answered(*request, self)};
  co_await answered;
  if (!self || !LeaderboardWire::Succeeded(*request, "the rename")) co_return;
  AnalyticsConnector::Track(&AnalyticsConnector::Tracking_Rename);
  self->StartRoutine(self->GetLeaderBoardDataFromDatabase());
}

Engine::Routine GetFromDatabase::GetLeaderBoardDataFromDatabase() {
  Engine::Ref<GetFromDatabase> self(this);
  auto request = LeaderboardWire::Post(dataRequestURL, LeaderboardWire::QueryFields(Store().GetInt(playerIdKey, -1), token), http);
  Engine::WaitUntil answered{LeaderboardWire::Answered(*request, self)};
  co_await answered;
  if (!self || !LeaderboardWire::Succeeded(*request, "the leaderboard fetch")) co_return;
  if (!LeaderboardWire::StoreFetch(request->body(), self->leaderBoardData, self->playerKnown_, self->playerNameKey,
                                   self->avatarIDKey))
    co_return;
  const User& player = self->leaderBoardData.player;
  Engine::LogInfo("Leaderboard: player name " + player.name);
  GlobalInternet::score = player.score;
}

}  // namespace Project::Game
