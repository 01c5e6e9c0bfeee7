#include "game/leaderboard/user_profile_manager.h"

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "game/analytics/analytics_connector.h"
#include "game/leaderboard/get_from_database.h"
#include "game/leaderboard/leaderboard_json.h"
#include "game/leaderboard/leaderboard_wire.h"
#include "game/screens/application_status.h"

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

// The kept client's registration outlives the scene; this manager registers by itself only where none is.
GetFromDatabase* KeptClient() {
  GetFromDatabase* kept = GetFromDatabase::instance.get();
  return kept && kept->isActiveAndEnabled() ? kept : nullptr;
}
}  // namespace

std::string UserProfileManager::GetUserName() const { return Store().GetString(playerNameKey, ""); }

std::int32_t UserProfileManager::GetUserAvatarId() {
  const UserProfileManager* live = instance.get();
  return Store().GetInt(live ? live->avatarIDKey : std::string(kAvatarIdKey), 0);
}

Engine::Routine UserProfileManager::AddNewUserToDatabase() {
  if (GetFromDatabase* kept = KeptClient()) {
    kept->RegisterOnce();
    co_return;
  }
  if (registering_ || Store().HasKey(playerIdKey)) co_return;
  Engine::Ref<UserProfileManager> self(this);
  registering_ = true;
  const std::string name = LeaderboardWire::StoredOrDefaultName(playerNameKey);
  auto request = LeaderboardWire::Post(
      dataCreateURL, LeaderboardWire::UpdateFields(-1, name, LeaderboardWire::BestScore(), 0, token), http);
  Engine::WaitUntil answered{LeaderboardWire::Answered(*request, self)};
  co_await answered;
  if (!self) co_return;
  registering_ = false;
  if (!LeaderboardWire::Succeeded(*request, "the registration")) co_return;
  const std::optional<NewUser> created = LeaderboardJson::ReadNewUser(request->body());
  if (!created) {
    Engine::LogError("Leaderboard: the registration answer has no new id; the player stays unregistered");
    co_return;
  }
  LeaderboardWire::StoreRegistration(*created, self->playerIdKey);
  self->StartRoutine(self->GetLeaderBoardDataFromDatabase());
  RefreshKeptClient();
}

Engine::Routine UserProfileManager::RenameCurrentUser(std::string name, RenameDone done) {
  Engine::Ref<UserProfileManager> self(this);
  AllowFocusCall();
  if (!Store().HasKey(playerIdKey)) {
    // Not on the service yet: the name is the player's now, and the registration takes it there.
    Store().SetString(playerNameKey, name);
    if (done) done(RenameOutcome::Accepted);
    co_return;
  }
  auto request = LeaderboardWire::Post(
      dataCreateURL,
      LeaderboardWire::UpdateFields(Store().GetInt(playerIdKey, 0), name, LeaderboardWire::BestScore(),
                                    Store().GetInt(avatarIDKey, 0), token),
      http);
  Engine::WaitUntil answered{LeaderboardWire::Answered(*request, self)};
  co_await answered;
  if (!self) co_return;
  const RenameOutcome outcome = LeaderboardWire::OutcomeOf(*request);
  if (outcome != RenameOutcome::Accepted) {
    LeaderboardWire::Succeeded(*request, "the rename");
    if (done) done(outcome);
    co_return;
  }
  LeaderboardWire::KeepAnsweredSecret(request->body());
  Store().SetString(self->playerNameKey, name);
  if (GetFromDatabase* kept = KeptClient()) kept->ShowAcceptedName(name);
  if (done) done(outcome);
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
  LeaderboardWire::KeepAnsweredSecret(request->body());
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
void UserProfileManager::RenameCurrentUserFunction(const std::string& name, RenameDone done) {
  StartRoutine(RenameCurrentUser(name, std::move(done)));
}

void UserProfileManager::OnStart() {
  avatarId = -1;
  if (Store().HasKey(playerIdKey)) return;
  LeaderboardWire::StoredOrDefaultName(playerNameKey);
  StartRoutine(AddNewUserToDatabase());
}

}  // namespace Project::Game
