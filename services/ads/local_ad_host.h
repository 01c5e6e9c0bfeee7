#pragma once
// LocalAdHost: the local ad network's foothold in the running game: a kept object with a canvas above
// every screen, where the adverts are drawn and the network's delays run (in real time, so a paused
// game still gets its notices).
#include <functional>

#include "engine/core/component.h"

namespace Engine {
class Object;
}

namespace Services {

/// The kept "AdNetwork" object of the current runtime.
class LocalAdHost : public Engine::Component {
 public:
  /// Sort order of the advert canvas: above every screen and effect of the game.
  static constexpr int kSortingOrder = 1000;

  /// The host of the current runtime, created on first use; null when no runtime exists.
  static LocalAdHost* Get();
  /// Runs action on the main thread, through the dispatcher, seconds of real time from now.
  void After(double seconds, std::function<void()> action);
  /// The full-canvas layer the adverts are drawn on.
  Engine::Object& Layer() { return object(); }
};

}  // namespace Services
