#include "game/leaderboard/load_data_user.h"

#include "engine/core/log.h"

namespace Project::Game {

void LoadDataUser::NewBestScoreAvatar(bool) {}

void LoadDataUser::CheckRank() { Engine::LogInfo("Profile: rank to show again"); }

}  // namespace Project::Game
