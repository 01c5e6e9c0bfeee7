#pragma once
// GameController: the scene-flow controller of a scene that shows screens. It carries the mode of the
// current game, which is shared by all scenes.
//
// Minimal form until the scene flow is built: the mode, the interstitial flag, the network test and
// the delayed quit.
#include "game/board/game_mode.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// Scene-flow controller (one per scene that shows screens).
class GameController : public Singleton<GameController> {
 public:
  /// Mode of the next or current game; CLASSIC at program start.
  static inline GameMode gameMode = GameMode::CLASSIC;
  /// While true, the next game start shows no interstitial advert.
  bool gameplayStatus = false;
  /// The development shortcuts (Space adds points, P sets coins) work; only a --dev run sets it.
  static inline bool developmentShortcuts = false;

  /// The first game of the scene shows no interstitial advert.
  void OnStart() override;
  /// True when the device reports the internet as reachable.
  bool isInternetAvailable() const;
  /// Ends the application 0.5 s later.
  void QuitGame();
};

}  // namespace Project::Game
