#pragma once
// ShakeSelf: a gentle endless rotation shake of its object while enabled (idle wobble of chests and
// buttons).
#include "engine/core/component.h"

namespace Project::Game {

/// Endless rotation shake while enabled.
class ShakeSelf : public Engine::Component {
 public:
  /// Starts the endless shake.
  void OnEnable() override;
  /// Stops every animation of the object.
  void OnDisable() override;
};

}  // namespace Project::Game
