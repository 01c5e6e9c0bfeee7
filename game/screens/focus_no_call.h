#pragma once
// FocusNoCall: on the buttons that send the player out of the game (a store page, a web page), so that
// coming back does not run the focus handler; and on those that want it run again.
#include "engine/core/component.h"

namespace Project::Game {

/// Switches the focus reaction of ApplicationStatus.
class FocusNoCall : public Engine::Component {
 public:
  /// Coming back into focus runs nothing.
  void NoFocusEventCall();
  /// Coming back into focus runs the focus handler.
  void FocusEventCall();
};

}  // namespace Project::Game
