#pragma once
// MainScreen: the launcher of the gameplay scene. On its first frame it pushes itself, sets the mode to
// CLASSIC (or keeps the mode a player picked in the menu's mode choice) and pops itself, and the game
// starts 0.1 s later.
#include "game/screens/ui_screen.h"

namespace Project::Game {

/// The gameplay scene's launcher screen.
class MainScreen : public UIScreen {
 public:
  /// Pushes itself, picks the mode and starts the game in its place.
  void init() override;
  /// Opens the mode choice (while touch is available), with the click sound.
  void OnPlayButtonPressed();
};

}  // namespace Project::Game
