#pragma once
// ShakeChest: the idle animation of a gold chest. Each time the chest appears it pops up from a fifth
// of its size, then rocks gently from side to side for as long as it is shown; MovingFlash sweeps a
// shine across it when someone starts it.
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Project::Game {

/// The chest's pop and rocking.
class ShakeChest : public Engine::Component {
 public:
  static constexpr float kPopSeconds = 0.5f;      ///< the pop back to full size
  static constexpr float kShakeSeconds = 10.0f;   ///< one round of the rocking
  static constexpr float kShakeStrength = 5.0f;   ///< degrees of the rocking
  static constexpr int kShakeRounds = 100;        ///< rounds of the rocking

  Engine::Ref<Engine::Object> flashTransform;  ///< the shine; may be empty

  /// The pop, then the rocking (each appearance, so a chest shown again pops again).
  void OnEnable() override;
  /// Stops the chest's and the shine's animations and leaves the chest upright at full size.
  void OnDisable() override;
  /// One sweep of the shine from x = -0.5 to 0.5 (world units) in 2 s, again after 3 s.
  void MovingFlash();
};

/// Marks the tutorial finger that points at the gold chest (no behaviour of its own).
class FingerGoldChest : public Engine::Component {};

}  // namespace Project::Game
