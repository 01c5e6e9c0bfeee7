#pragma once
// LeaderboardReference: points at the elements of the leaderboard popup that the theme dresses; on its first frame it hands
// itself to the theme manager once. It owns nothing: the screen owns the elements.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Project::Game {

/// The theme's view of the leaderboard popup.
class LeaderboardReference : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> leaderBoardBG;  ///< picture of the leaderboard popup
  Engine::Ref<Engine::Image> reviewButton;  ///< picture of the leaderboard popup
  Engine::Ref<Engine::Image> closeButton;  ///< picture of the leaderboard popup
  Engine::Ref<Engine::Image> restartButton;  ///< picture of the leaderboard popup
  Engine::Ref<Engine::Image> changeNameButton;  ///< picture of the leaderboard popup
  Engine::Ref<Engine::Image> confirmNameButton;  ///< picture of the leaderboard popup
  Engine::Ref<Engine::Text> internetCheck;  ///< label of the leaderboard popup
  Engine::Ref<Engine::Text> replayText;  ///< label of the leaderboard popup
  Engine::Ref<Engine::Text> closeText;  ///< label of the leaderboard popup

  /// Asks the theme manager to dress the elements (AddLeaderBoardPopupTheme).
  void OnStart() override;
};

}  // namespace Project::Game
