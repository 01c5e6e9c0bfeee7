#pragma once
// StackManager: every screen and popup of the scene is an object made from the template of the same
// name and kept on one stack; the top is the screen in use. The gameplay board is the screen "GamePlay".
//
// Minimal form until the screen stack issue: creating, pushing, popping, the replay restart, continue
// and the close buttons' part of the back handler; the back key, leaving the game and the popup
// transitions come with the stack's own issue.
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

  std::vector<Engine::Ref<Engine::Object>> WindowStack;  ///< open screens, last = top
  Engine::Ref<Engine::Object> returnObject;              ///< the most recent "GameOver" window

  /// Creates the screen name under the canvas (and pushes it when doAddToStack); null without a template.
  Engine::Object* SpawnUIScreen(const std::string& name, bool doAddToStack);
  /// Pushes a window unless it is on the stack already.
  void PushWindow(Engine::Object* window);
  /// Pops and returns the top (null when empty or destroyed).
  Engine::Object* PopWindow();
  /// The top without popping (null when empty or destroyed).
  Engine::Object* PeekWindow() const;
  /// Starts a new game in place of the finished or running one.
  void RestartGamePlay();
  /// Back to the game after a rescue: removes a "GameOver" or "Paused" top and pops the top.
  void ContinueGameplay();
  /// The back handler for close buttons (minimal form: "Rescue" discards the rescue, "GameOver" starts
  /// a new classic game, any other top is removed).
  void OnCloseButtonPressed();
  /// The gameplay start routine: 0.1 s later a new "GamePlay" screen.
  Engine::Routine LoadGamePlay();
  /// The names of the stacked screens, bottom first (a destroyed entry is left out).
  std::vector<std::string> Names() const;
};

}  // namespace Project::Game
