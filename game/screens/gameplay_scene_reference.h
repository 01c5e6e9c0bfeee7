#pragma once
// GameplaySceneReference: points at the elements of the game screen that the theme dresses. On its first
// frame it hands itself to the theme manager, then names the rank ladder of LoadDataUser in the theme's
// words (the records are shared, so the profile's rank names follow from then on).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/leaderboard/load_data_user.h"

namespace Project::Game {

/// The theme's view of the game screen.
class GameplaySceneReference : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> pauseButton;        ///< the pause button's picture
  Engine::Ref<Engine::Image> backGround;         ///< the screen's background
  Engine::Ref<Engine::Text> bestScore;           ///< the best-score caption
  Engine::Ref<Engine::Text> currentScore;        ///< the score caption
  Engine::Ref<Engine::Text> rankText;            ///< the player's rank name
  Engine::Ref<Engine::Image> boardBorder;        ///< the frame round the board
  Engine::Ref<Engine::Image> spawnPlace;         ///< the tray's backing
  Engine::Ref<Engine::Image> propPlace;          ///< the props' backing
  Engine::Ref<Engine::Image> rotateSprite;       ///< the rotate prop's picture
  Engine::Ref<Engine::Image> randomShapeSprite;  ///< the new-tray prop's picture
  std::vector<LoadDataUser::RankData> rankDatas; ///< the rank ladder, taken on the first frame

  /// AddGameplayTheme, then the rank names (AddRankNameTheme) on LoadDataUser's ladder.
  void OnStart() override;
};

}  // namespace Project::Game
