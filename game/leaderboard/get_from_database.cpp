#include "game/leaderboard/get_from_database.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"

// Minimal form until the leaderboard client lands: the requests end at once.
namespace Project::Game {

void GetFromDatabase::OnCreate() {
  if (instance && instance.get() != this) {
    object().Destroy();
    return;
  }
  instance = this;
  object().DontDestroyOnLoad();
}

void GetFromDatabase::OnStart() {}

Engine::Routine GetFromDatabase::AddNewUserToDatabase() { co_return; }

Engine::Routine GetFromDatabase::UpdateCurrentUserScore(std::int32_t score) {
  Engine::LogInfo("Leaderboard: best score " + std::to_string(score) + " to submit (no service yet)");
  co_return;
}

Engine::Routine GetFromDatabase::RenameCurrentUser(std::int32_t, std::string) { co_return; }

Engine::Routine GetFromDatabase::GetLeaderBoardDataFromDatabase() { co_return; }

}  // namespace Project::Game
