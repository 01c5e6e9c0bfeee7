#include "game/leaderboard/leaderboard_automation.h"

#include <chrono>
#include <thread>

#include "engine/automation/automation_driver.h"
#include "engine/core/runtime.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "game/leaderboard/get_from_database.h"
#include "game/leaderboard/user_profile_manager.h"
#include "services/http/http_client.h"

namespace Project::Game {
namespace {
using Json = nlohmann::json;
constexpr int kMaxWaitFrames = 36000;  // ten minutes of game time

// A row in the service's own keys, so an answer can be compared with what the service sent.
Json Row(const User& u) {
  return {{"u_rank", u.rank}, {"_id_tmp", u.id}, {"name_tmp", u.name}, {"score_tmp", u.score}, {"avatar_tmp", u.avatarId}};
}

Json StoredInt(const std::string& key) {
  const Engine::Prefs& prefs = Engine::Prefs::Current();
  if (!prefs.HasKey(key)) return nullptr;
  return prefs.GetInt(key, 0);
}

Json StoredText(const std::string& key) {
  const Engine::Prefs& prefs = Engine::Prefs::Current();
  if (!prefs.HasKey(key)) return nullptr;
  return prefs.GetString(key, "");
}

// At least two frames: requests of a first frame go out in it and are handled in the next (an address
// refused at once is never in flight). Real transfers need real time: between the frames stepped here the
// driver gives the network a moment.
int WaitForRequests(int maxFrames) {
  constexpr int kMinFrames = 2;
  Engine::Runtime* rt = Engine::Runtime::Current();
  int frames = 0;
  while (rt && frames < maxFrames && (frames < kMinFrames || Services::HttpClient::Instance().InFlight() > 0) &&
         !Engine::Application::QuitRequested()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    rt->StepFrames(1);
    ++frames;
  }
  return frames;
}

Json Leaderboard(const Json& r) {
  int frames = 0;
  if (r.contains("wait")) {
    if (!r["wait"].is_number_integer() || r["wait"].get<long long>() < 0 || r["wait"].get<long long>() > kMaxWaitFrames)
      return {{"ok", false}, {"error", "'wait' must be a whole number of frames from 0 to " + std::to_string(kMaxWaitFrames)}};
    frames = WaitForRequests(r["wait"].get<int>());
  }
  const GetFromDatabase* client = GetFromDatabase::instance.get();
  Json answer = {{"client", client != nullptr}, {"inFlight", Services::HttpClient::Instance().InFlight()}, {"frames", frames}};
  if (client) {
    Json users = Json::array();
    for (const User& u : client->leaderBoardData.users) users.push_back(Row(u));
    answer["users"] = std::move(users);
    answer["player"] = Row(client->leaderBoardData.player);
  } else {
    answer["users"] = Json::array();
    answer["player"] = nullptr;
  }
  answer["id"] = StoredInt(UserProfileManager::kPlayerIdKey);
  answer["name"] = StoredText(UserProfileManager::kPlayerNameKey);
  answer["avatar"] = StoredInt(UserProfileManager::kAvatarIdKey);
  return answer;
}
}  // namespace

void LeaderboardAutomation::Register() { Engine::AutomationDriver::AddCommand("leaderboard", &Leaderboard); }

}  // namespace Project::Game
