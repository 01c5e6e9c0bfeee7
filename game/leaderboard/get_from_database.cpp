#include "game/leaderboard/get_from_database.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace Project::Game {

void GetFromDatabase::OnCreate() {
  if (instance && instance.get() != this) {
    object().Destroy();
    return;
  }
  instance = this;
  object().DontDestroyOnLoad();
}

Engine::Routine GetFromDatabase::UpdateCurrentUserScore(std::int32_t score) {
  Engine::LogInfo("Leaderboard: best score " + std::to_string(score) + " to submit (no service yet)");
  co_return;
}

}  // namespace Project::Game
