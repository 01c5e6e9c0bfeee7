#include "game/leaderboard/user_profile_manager.h"

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "game/analytics/analytics_connector.h"
#include "game/foundation/pref_keys.h"
#include "game/leaderboard/get_from_database.h"
#include "game/leaderboard/leaderboard_json.h"
#include "game/leaderboard/leaderboard_wire.h"
#include "game/screens/application_status.h"
#include "game/screens/game_controller.h"

// The profile popup starts these routines on the manager itself, and the engine drops them, unresumed,
// with it; one started elsewhere reaches the manager after its wait only through a reference that reads
// empty once the manager is gone.
namespace Project::Game {
namespace {
Engine::Prefs& Store() { return Engine::Prefs::Current(); }

// Coming back to the game after typing a name may show the interstitial again.
void AllowFocusCall() {
  if (ApplicationStatus* status = ApplicationStatus::instance.get()) status->focusCall = true;
}

// The leaderboard popup shows the kept client's list: after the profile changed the player on the service,
// that list fetches too, else the popup would show the old name or avatar until the next score.
void RefreshKeptClient() {
  if (GetFromDatabase* kept = GetFromDatabase::instance.get(); kept && kept->isActiveAndEnabled())
    kept->StartRoutine(kept->GetLeaderBoardDataFromDatabase());
}
}  // namespace

std::string UserProfileManager::GetUserName() const { return Store().GetString(playerNameKey, ""); }

std::int32_t UserProfileManager::GetUserAvatarId() {
  const UserProfileManager* live = instance.get();
  return Store().GetInt(live ? live->avatarIDKey : std::string(kAvatarIdKey), 0);
}

Engine::Routine UserProfileManager::AddNewUserToDatabase() {
  Engine::Ref<UserProfileManager> self(this);
  auto request = LeaderboardWire::Post(
      dataCreateURL, LeaderboardWire::UpdateFields(-1, Store().GetString(playerNameKey, ""), 0, 0, token), http);
  Engine::WaitUntil answered{LeaderboardWire::Answered(*request, self)};
  co_await answered;
  if (!self || !LeaderboardWire::Succeeded(*request, "the registration")) co_return;
  Engine::LogInfo(request->body());
  const std::optional<NewUser> created = LeaderboardJson::ReadNewUser(request->body());
  if (!created) {
    Engine::LogError("Leaderboard: the registration answer has no new id; the player stays unregistered");
    co_return;
  }
  Store().SetInt(self->playerIdKey, created->newId);
  Store().SetInt(PrefKeys::BestScore(GameController::gameMode), 0);
  self->StartRoutine(self->GetLeaderBoardDataFromDatabase());
  // The kept client left the registration to this manager and fetches now that the player has an id.
  RefreshKeptClient();
}

Engine::Routine UserProfileManager::RenameCurrentUser(std::string name) {
  Engine::Ref<UserProfileManager> self(this);
  AllowFocusCall();
  auto request = LeaderboardWire::Post(
      dataCreateURL,
      LeaderboardWire::UpdateFields(Store().GetInt(playerIdKey, 0), name, LeaderboardWire::BestScore(),
                                    Store().GetInt(avatarIDKey, 0), token),
      http);
  Engine::WaitUntil answered{LeaderboardWire::Answered(*request, self)};
  co_await answered;
  if (!self || !LeaderboardWire::Succeeded(*request, "the rename")) co_return;
  AllowFocusCall();
  self->StartRoutine(self->GetLeaderBoardDataFromDatabase());
  RefreshKeptClient();
}

Engine::Routine UserProfileManager::ChangeUserAvatar(std::int32_t avatar) {
  Engine::Ref<UserProfileManager> self(this);
  auto request = LeaderboardWire::Post(
      dataCreateURL,
      LeaderboardWire::UpdateFields(Store().GetInt(playerIdKey, 0), Store().GetString(playerNameKey, ""),
                                    LeaderboardWire::BestScore(), avatar, token),
      http);
  Engine::WaitUntil answered{LeaderboardWire::Answered(*request, self)};
  co_await answered;
  if (!self || !LeaderboardWire::Succeeded(*request, "the avatar change")) co_return;
  self->StartRoutine(self->GetLeaderBoardDataFromDatabase());
  RefreshKeptClient();
  AnalyticsConnector::Track(&AnalyticsConnector::Tracking_Avatar);
}

Engine::Routine UserProfileManager::GetLeaderBoardDataFromDatabase() {
  Engine::Ref<UserProfileManager> self(this);
  auto request = LeaderboardWire::Post(dataRequestURL, LeaderboardWire::QueryFields(Store().GetInt(playerIdKey, -1), token), http);
  Engine::WaitUntil answered{LeaderboardWire::Answered(*request, self)};
  co_await answered;
  if (!self || !LeaderboardWire::Succeeded(*request, "the leaderboard fetch")) co_return;
  LeaderboardWire::StoreFetch(request->body(), self->leaderBoardData, self->playerKnown_, self->playerNameKey,
                              self->avatarIDKey);
}

void UserProfileManager::ChangeUserAvatarFunction(std::int32_t avatar) { StartRoutine(ChangeUserAvatar(avatar)); }
void UserProfileManager::RenameCurrentUserFunction(const std::string& name) { StartRoutine(RenameCurrentUser(name)); }

void UserProfileManager::OnStart() {
  avatarId = -1;
  if (Store().HasKey(playerIdKey)) return;
  Store().SetString(playerNameKey, "Player-" + std::to_string(Engine::Random::Range(0, 9999)));
  StartRoutine(AddNewUserToDatabase());
}

}  // namespace Project::Game
