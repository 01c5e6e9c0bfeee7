#pragma once
// DelayFunctionHelper: runs actions after a delay, each as a routine on this component, so that leaving
// the scene (or disabling the helper) cancels everything still pending.
#include <functional>

#include "game/foundation/singleton.h"

namespace Project::Game {

/// Delayed actions run on the shared helper.
class DelayFunctionHelper : public Singleton<DelayFunctionHelper> {
 public:
  /// Calls action after delayTime seconds of game time (a delay of 0 runs it on the next frame).
  void delayFunction(std::function<void()> action, float delayTime);
  /// Cancels every pending delayed action.
  void Stop();
};

}  // namespace Project::Game
