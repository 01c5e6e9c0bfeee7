#pragma once
// LoadDataUser: the player's profile panel (name, avatar, rank, best score).
//
// Minimal form until the profile issue: the two calls of the scoring flow, which change nothing yet.
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The profile panel (scene singleton).
class LoadDataUser : public Singleton<LoadDataUser> {
 public:
  /// Marks the avatar for a new best score; has no effect.
  void NewBestScoreAvatar(bool value);
  /// Shows the player's rank (logs only for now).
  void CheckRank();
};

}  // namespace Project::Game
