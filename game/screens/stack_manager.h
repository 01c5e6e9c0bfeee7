#pragma once
// StackManager: every screen and popup of the scene is an object made from the template of the same
// name and kept on one stack; the top is the screen in use. The gameplay board is the screen "GamePlay",
// so starting, restarting, continuing and leaving a game are stack operations. The back key (Escape) and
// every close button go through one back handler that acts by the name of the top screen.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The screen stack (scene singleton).
class StackManager : public Singleton<StackManager> {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UIScreens/";  ///< where screen templates live
  static constexpr const char* kGameplayScene = "MainScene";          ///< the scene that holds games
  static constexpr const char* kMenuScene = "Main Menu";              ///< where leaving a game goes
  /// Seconds the back handler asks the input gate to wait after closing a window.
  static constexpr float kTouchDelay = 0.25f;

  std::vector<Engine::Ref<Engine::Object>> WindowStack;  ///< open screens, last = top
  Engine::Ref<Engine::Object> returnObject;              ///< the most recent "GameOver" window

  /// Creates the screen name under the canvas (and pushes it when doAddToStack); null without a template.
  Engine::Object* SpawnUIScreen(const std::string& name, bool doAddToStack);
  /// Pushes a window unless it is on the stack already.
  void PushWindow(Engine::Object* window);
  /// Pops and returns the top live window (null when none); entries whose object is gone are dropped.
  Engine::Object* PopWindow();
  /// The top live window without popping (null when none).
  Engine::Object* PeekWindow() const;
  /// The back handler: acts by the name of the top screen.
  void OnBackButtonPressed();
  /// The back handler, for close buttons.
  void OnCloseButtonPressed() { OnBackButtonPressed(); }
  /// Closes the mode choice and every screen under it, then starts a game of the current mode; outside
  /// the gameplay scene it loads that scene, which starts the chosen mode.
  void LoadGamePlayFromModeSelection();
  /// The gameplay start routine: 0.1 s later a new "GamePlay" screen.
  Engine::Routine LoadGamePlay();
  /// Starts a new game in place of the finished or running one and every window over it.
  void RestartGamePlay();
  /// Closes every window over the game, which goes on (a rescue); nothing without a game on the stack.
  void ContinueGameplay();
  /// Closes every window and leaves the game for the menu scene.
  void CloseGameplay();
  /// Escape acts as the back key while touch is available; entries whose object is gone are dropped.
  void OnUpdate() override;
  /// The names of the stacked screens, bottom first (a destroyed entry is left out).
  std::vector<std::string> Names() const;

 private:
  static bool IsNamed(const Engine::Object* o, const char* name) { return o && o->name() == name; }
  /// Forgets entries whose object has been destroyed (by its own screen, or by a screen over it).
  void DropDeadEntries();
  /// Takes every window off, top first: a game is destroyed at once, any other window is removed.
  void CloseEveryWindow();
  /// The highest "GamePlay" on the stack, or null.
  Engine::Object* TopGame() const;
};

}  // namespace Project::Game
