#pragma once
// PausedScreen: the "Paused" popup over a game. While it is open the clock of a timed game stands
// still; its buttons resume, restart, go home, choose another mode or open the privacy page.
#include "engine/core/component.h"

namespace Project::Game {

/// The pause popup.
class PausedScreen : public Engine::Component {
 public:
  /// Stops the clock in the clock modes.
  void OnEnable() override;
  /// Lets the clock run again in the clock modes, if the game is still there.
  void OnDisable() override;
  /// Resume: closes the popup.
  void OnCloseButtonPressed();
  /// Home: closes the popup and leaves the game for the menu.
  void OnHomeButtonPressed();
  /// Restart: forgets the saved game and starts a new one.
  void OnResetButtonPressed();
  /// Modes: opens "SelectMode" over the popup.
  void OnModesButtonPressed();
  /// Opens the privacy-policy page.
  void OnPrivacyButtonPressed();
};

}  // namespace Project::Game
