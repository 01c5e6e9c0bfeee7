#pragma once
// Fireworks: the celebration of a new best score. Each time its object is switched on it sets off three
// bursts of gold sparks over the board, then rests until it is switched on again.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

namespace Project::Game {

/// Bursts of sparks (the object the new-best flow switches on).
class Fireworks : public Engine::Component {
 public:
  static constexpr int kSparksPerBurst = 16;  ///< sparks in one burst
  static constexpr int kBursts = 3;           ///< bursts per celebration
  const Engine::Sprite* spark = nullptr;      ///< picture of one spark

  /// Makes the sparks (hidden).
  void OnCreate() override;
  /// Sets off the bursts.
  void OnEnable() override;

 private:
  Engine::Routine Celebrate();
  void Burst(int index);
  std::vector<Engine::Ref<Engine::Object>> sparks_;
};

}  // namespace Project::Game
