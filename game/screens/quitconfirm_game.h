#pragma once
// QuitconfirmGame: the "Quit-Confirm-Game" popup: stay, or end the program.
#include "engine/core/component.h"

namespace Project::Game {

/// The quit confirmation.
class QuitconfirmGame : public Engine::Component {
 public:
  /// Stay: closes the popup.
  void OnStayButtonPressed();
  /// Quit: the program ends 0.5 s later; the popup closes.
  void OnQuitButtonPressed();
};

}  // namespace Project::Game
