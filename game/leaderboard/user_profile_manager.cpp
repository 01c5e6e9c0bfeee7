#include "game/leaderboard/user_profile_manager.h"

#include "engine/platform/prefs.h"

// Minimal form until the leaderboard client lands: the accessors work, the requests end at once.
namespace Project::Game {

std::string UserProfileManager::GetUserName() const { return Engine::Prefs::Current().GetString(playerNameKey, ""); }

std::int32_t UserProfileManager::GetUserAvatarId() {
  const UserProfileManager* live = instance.get();
  return Engine::Prefs::Current().GetInt(live ? live->avatarIDKey : std::string(kAvatarIdKey), 0);
}

Engine::Routine UserProfileManager::AddNewUserToDatabase() { co_return; }
Engine::Routine UserProfileManager::RenameCurrentUser(std::string) { co_return; }
Engine::Routine UserProfileManager::ChangeUserAvatar(std::int32_t) { co_return; }
Engine::Routine UserProfileManager::GetLeaderBoardDataFromDatabase() { co_return; }

void UserProfileManager::ChangeUserAvatarFunction(std::int32_t avatar) { StartRoutine(ChangeUserAvatar(avatar)); }
void UserProfileManager::RenameCurrentUserFunction(const std::string& name) { StartRoutine(RenameCurrentUser(name)); }

void UserProfileManager::OnStart() { avatarId = -1; }

}  // namespace Project::Game
