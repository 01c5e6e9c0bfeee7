#pragma once
// AutoDestroy: removes its object two seconds after the object's first frame (one-shot effects).
#include "engine/core/component.h"

namespace Project::Game {

/// Destroys its object 2 s after its first frame.
class AutoDestroy : public Engine::Component {
 public:
  /// Seconds from the first frame until the object is destroyed.
  static constexpr float kLifetime = 2.0f;

  /// Schedules the destruction of the object.
  void OnStart() override;
};

}  // namespace Project::Game
