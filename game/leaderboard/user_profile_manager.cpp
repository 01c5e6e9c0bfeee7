#include "game/leaderboard/user_profile_manager.h"

#include "engine/platform/prefs.h"

namespace Project::Game {

std::int32_t UserProfileManager::GetUserAvatarId() { return Engine::Prefs::Current().GetInt(avatarIDKey, 0); }

}  // namespace Project::Game
