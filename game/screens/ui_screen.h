#pragma once
// UIScreen: a screen laid out in a scene (not made by the stack) puts itself on the screen stack on its
// first frame, through its init.
#include "engine/core/component.h"

namespace Project::Game {

/// Base of the screens that put themselves on the stack.
class UIScreen : public Engine::Component {
 public:
  /// First frame: init.
  void OnStart() override;
  /// Pushes this screen's object on the stack.
  virtual void init();
};

}  // namespace Project::Game
