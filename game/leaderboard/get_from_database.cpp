#include "game/leaderboard/get_from_database.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/prefs.h"
#include "game/analytics/analytics_connector.h"
#include "game/analytics/global_internet.h"
#include "game/leaderboard/leaderboard_json.h"
#include "game/leaderboard/leaderboard_wire.h"
#include "game/leaderboard/user_profile_manager.h"

// Routines may run on another component (the leaderboard popup): they reach this client only through a
// reference that reads empty once it is gone, and stop waiting (releasing the request) then. The
// registration and the score submissions run on this client itself, which outlives every scene.
namespace Project::Game {
namespace {
Engine::Prefs& Store() { return Engine::Prefs::Current(); }
}  // namespace

void GetFromDatabase::OnCreate() {
  KeepAcrossScenes();
}

void GetFromDatabase::OnStart() {
  if (!Store().HasKey(playerIdKey)) {
    RegisterOnce();
    return;
  }
  StartRoutine(GetLeaderBoardDataFromDatabase());
  // A best the service never took in an earlier run goes now.
  if (UnsentBest()) StartSending();
}

void GetFromDatabase::OnDisable() {
  registering_ = false;
  sending_ = false;
}

void GetFromDatabase::RegisterOnce() {
  if (registering_ || Store().HasKey(playerIdKey) || !isActiveAndEnabled()) return;
  StartRoutine(AddNewUserToDatabase());
}

// A routine of this client, so that a scene change does not drop it halfway: a registration dropped after
// the service made the player would leave a player nobody plays on the leaderboard, and the next scene
// would register another.
Engine::Routine GetFromDatabase::AddNewUserToDatabase() {
  if (registering_ || Store().HasKey(playerIdKey)) co_return;
  Engine::Ref<GetFromDatabase> self(this);
  registering_ = true;
  const std::string name = LeaderboardWire::StoredOrDefaultName(playerNameKey);
  // The best played before the service was ever reached belongs on the leaderboard from the start.
  const std::int32_t best = std::max(LeaderboardWire::BestScore(), UnsentBest().value_or(0));
  std::int32_t score = best;
  std::shared_ptr<Services::HttpRequest> request;
  for (;;) {
    request = LeaderboardWire::Post(dataCreateURL, LeaderboardWire::UpdateFields(-1, name, score, 0, token), http);
    Engine::WaitUntil answered{LeaderboardWire::Answered(*request, self)};
    co_await answered;
    if (!self) co_return;
    // A best higher than the service takes from a new player: register at 0 and send the best as an
    // update, which the service takes once enough time has passed for it.
    if (request->status() != 422 || score == 0) break;
    Engine::LogInfo("Leaderboard: the service takes no first score of " + std::to_string(score) +
                    "; registering at 0 and sending it later");
    KeepUnsentBest(best);
    score = 0;
  }
  registering_ = false;
  if (!LeaderboardWire::Succeeded(*request, "the registration")) co_return;
  const std::optional<NewUser> created = LeaderboardJson::ReadNewUser(request->body());
  if (!created) {
    Engine::LogError("Leaderboard: the registration answer has no new id; the player stays unregistered");
    co_return;
  }
  LeaderboardWire::StoreRegistration(*created, playerIdKey);
  if (UnsentBest().value_or(0) <= score) Store().DeleteKey(unsentBestKey);
  // A name typed while the registration was under way goes to the service now.
  const std::string stored = Store().GetString(playerNameKey, "");
  if (stored != name) StartRoutine(RenameCurrentUser(created->newId, stored));
  else StartRoutine(GetLeaderBoardDataFromDatabase());
  if (UnsentBest()) StartSending();
  if (UserProfileManager* profile = UserProfileManager::FindExisting(); profile && profile->isActiveAndEnabled())
    profile->StartRoutine(profile->GetLeaderBoardDataFromDatabase());
}

std::optional<std::int32_t> GetFromDatabase::UnsentBest() const {
  if (!Store().HasKey(unsentBestKey)) return std::nullopt;
  return Store().GetInt(unsentBestKey, 0);
}

void GetFromDatabase::KeepUnsentBest(std::int32_t score) {
  // The service keeps a player's highest score only, so a lower one never replaces a higher one kept.
  if (const auto kept = UnsentBest(); kept && *kept >= score) return;
  Store().SetInt(unsentBestKey, score);
}

void GetFromDatabase::StartSending() {
  if (sending_ || !isActiveAndEnabled()) return;
  sending_ = true;
  StartRoutine(SendUnsentBest());
}

Engine::Routine GetFromDatabase::UpdateCurrentUserScore(std::int32_t score) {
  Engine::LogInfo("Leaderboard: best score " + std::to_string(score) + " to submit");
  KeepUnsentBest(score);
  StartSending();
  co_return;
}

// Sends the unsent best until the service has taken it, waiting after each failure that may pass (no
// answer, 429, a server error) for the back-off, or longer when the answer says when to come back. A
// higher best kept meanwhile replaces the one under way at the next send. The wait counts real time: a
// frozen game clock (an advert) must not hold the score back.
Engine::Routine GetFromDatabase::SendUnsentBest() {
  Engine::Ref<GetFromDatabase> self(this);
  // The best is already kept; setting up its request waits for the next frame, so the frame that scored
  // the move (the game's busiest) does not also pay for it.
  Engine::NextFrame nextFrame;
  co_await nextFrame;
  if (!self) co_return;
  while (const std::optional<std::int32_t> score = UnsentBest()) {
    auto request = LeaderboardWire::Post(
        dataCreateURL,
        LeaderboardWire::UpdateFields(Store().GetInt(playerIdKey, 0), Store().GetString(playerNameKey, ""), *score,
                                      Store().GetInt(avatarIDKey, 0), token),
        http);
    Engine::WaitUntil answered{LeaderboardWire::Answered(*request, self)};
    co_await answered;
    if (!self) co_return;
    if (request->ok()) {
      LeaderboardWire::KeepAnsweredSecret(request->body());
      retryWait_ = kFirstRetrySeconds;
      if (UnsentBest().value_or(0) <= *score) {
        Store().DeleteKey(unsentBestKey);
        sending_ = false;
        StartRoutine(GetLeaderBoardDataFromDatabase());
        co_return;
      }
      continue;  // a higher best came in while this one was on its way
    }
    LeaderboardWire::Succeeded(*request, "the score submission");
    if (!LeaderboardWire::MayRetry(*request)) {
      // Asked again it would answer the same: the registration or the next best carries the score instead.
      Engine::LogError("Leaderboard: the service refused the best score " + std::to_string(*score) + "; not sent again");
      // Without an id the refusal says only that: the registration takes the kept best along.
      if (Store().HasKey(playerIdKey) && UnsentBest().value_or(0) <= *score) Store().DeleteKey(unsentBestKey);
      break;
    }
    double wait = retryWait_;
    if (const std::optional<double> asked = request->retryAfterSeconds())
      wait = std::max(wait, std::min(*asked, kLongestRetryAfterSeconds));
    retryWait_ = std::min(retryWait_ * 2, kLongestRetrySeconds);
    Engine::LogInfo("Leaderboard: the unsent best " + std::to_string(*score) + " goes again in " +
                    std::to_string(static_cast<int>(std::ceil(wait))) + " s");
    Engine::WaitForSecondsRealtime pause{wait};
    co_await pause;
  }
  sending_ = false;
}

Engine::Routine GetFromDatabase::RenameCurrentUser(std::int32_t id, std::string name, RenameDone done) {
  Engine::Ref<GetFromDatabase> self(this);
  if (id <= 0 || !Store().HasKey(playerIdKey)) {
    // Not on the service yet: the name is the player's now, and the registration takes it there.
    Store().SetString(playerNameKey, name);
    if (done) done(RenameOutcome::Accepted);
    co_return;
  }
  auto request = LeaderboardWire::Post(
      dataCreateURL,
      LeaderboardWire::UpdateFields(id, name, LeaderboardWire::BestScore(), Store().GetInt(avatarIDKey, 0), token), http);
  Engine::WaitUntil answered{LeaderboardWire::Answered(*request, self)};
  co_await answered;
  if (!self) co_return;
  const RenameOutcome outcome = LeaderboardWire::OutcomeOf(*request);
  if (outcome == RenameOutcome::Accepted) {
    LeaderboardWire::KeepAnsweredSecret(request->body());
    Store().SetString(self->playerNameKey, name);
    self->ShowAcceptedName(name);
  } else {
    LeaderboardWire::Succeeded(*request, "the rename");
  }
  if (done) done(outcome);
  if (outcome != RenameOutcome::Accepted) co_return;
  AnalyticsConnector::Track(&AnalyticsConnector::Tracking_Rename);
  self->StartRoutine(self->GetLeaderBoardDataFromDatabase());
}

void GetFromDatabase::ShowAcceptedName(const std::string& name) {
  const std::int32_t id = Store().GetInt(playerIdKey, 0);
  if (id <= 0) return;
  for (User& user : leaderBoardData.users)
    if (user.id == id) user.name = name;
  if (leaderBoardData.player.id == id) leaderBoardData.player.name = name;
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
  GlobalInternet::score() = player.score;
}

}  // namespace Project::Game
