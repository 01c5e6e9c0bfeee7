#pragma once
// HelpPopup: a mode help screen ("Help-TimeMode", "Help-Advance-Mode"). Closed, it hands the game back:
// the clock runs again in TIMED and the basic help follows.
#include "engine/core/component.h"

namespace Project::Game {

/// A mode help screen.
class HelpPopup : public Engine::Component {
 public:
  /// Its close button: the click sound and the top screen closed (while touch is taken).
  void OnCloseButtonPressed();
  /// Gone: the game goes on.
  void OnDestroy() override;
};

}  // namespace Project::Game
