#pragma once
// LeaderboardPopup: the "LeaderBoard" screen template: the badge, twenty rows named "Row-1" to "Row-20",
// the player's own row ("PlayerRow") with the rename controls, the connection message, and the button
// group (close; or review and replay at the end of a game).
#include "engine/core/prefab.h"

namespace Scenes {

/// The leaderboard popup's template.
class LeaderboardPopup {
 public:
  static constexpr const char* kPath = "Prefabs/UIScreens/LeaderBoard";  ///< where the stack finds it

  /// The template.
  static Engine::Prefab Template();
};

}  // namespace Scenes
