#pragma once
// GameController: the scene-flow controller of a scene that shows screens: the mode of the current game
// (shared by all scenes), the canvas that parents every screen the stack creates, the flag that keeps the
// game-start interstitial away, the connectivity test and the delayed quit.
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/board/game_mode.h"
#include "game/foundation/game_context.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// Scene-flow controller (one per scene that shows screens).
class GameController : public Singleton<GameController> {
 public:
  /// Seconds between QuitGame and the end of the program.
  static constexpr float kQuitDelay = 0.5f;

  /// Mode of the next or current game; CLASSIC at program start (kept in the game context).
  static GameMode& gameMode() { return GameContext::Current().gameMode; }
  /// Set by the menu's mode choice: the gameplay scene's launcher keeps gameMode once instead of CLASSIC.
  static bool& modeChosenInMenu() { return GameContext::Current().modeChosenInMenu; }
  /// The development shortcuts (Space adds points, P sets coins) work; only a --dev run sets it.
  static bool& developmentShortcuts() { return GameContext::Current().developmentShortcuts; }
  /// Parent of every screen the stack creates (set by the scene).
  Engine::Ref<Engine::Object> UICanvas;
  /// While true, the next game start shows no interstitial advert.
  bool gameplayStatus = false;

  /// The first game of the scene shows no interstitial advert.
  void OnStart() override;
  /// True when the device reports the internet reachable (mobile data or a local network).
  static bool isInternetAvailable();
  /// Ends the program 0.5 s later.
  void QuitGame();
  /// Ends the program now (the end of QuitGame).
  void QuitGameWithDelay();
};

}  // namespace Project::Game
