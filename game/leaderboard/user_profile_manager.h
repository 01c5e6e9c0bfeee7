#pragma once
// UserProfileManager: the player's profile on the leaderboard service.
//
// Minimal form until the profile issue: the stored avatar number, which the analytics button events carry.
#include <cstdint>

namespace Project::Game {

/// The player's profile (only the stored avatar number so far).
class UserProfileManager {
 public:
  /// Preference key of the stored avatar number.
  static constexpr const char* avatarIDKey = "avatarID";
  /// The stored avatar number (0 when none).
  static std::int32_t GetUserAvatarId();
};

}  // namespace Project::Game
