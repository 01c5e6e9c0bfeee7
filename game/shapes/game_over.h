#pragma once
// GameOver: the game-over screen: the final score, the best score of the mode and the coin reward, and
// the replay button.
//
// Minimal form until the game-over screens issue: it shows the three numbers, counts the finished game
// and replays; the new-record popup, the reward credit, home, continue and the review control come later.
#include <cstdint>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The game-over screen (scene singleton).
class GameOver : public Singleton<GameOver> {
 public:
  Engine::Ref<Engine::Text> txtScore;       ///< final score
  Engine::Ref<Engine::Text> txtBestScore;   ///< best score of the mode
  Engine::Ref<Engine::Text> txtCoinReward;  ///< coins paid for this game

  /// Called once the screen is open: shows the score, the best and the reward; counts the game.
  void SetLevelScore(std::int32_t score, std::int32_t coinReward);
  /// Starts a new game.
  void OnReplayButtonPressed();
};

}  // namespace Project::Game
