#pragma once
// FakeObjectFly: the coin pictures that fly from a reward to the coin counter. Each is a copy of a
// picture template made as a child of this object; it flies along a bent curve in 0.5 s, growing from
// half size, and goes when it lands.
#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/routine.h"

namespace Project::Game {

/// The flight of coin pictures.
class FakeObjectFly : public Engine::Component {
 public:
  static constexpr float kFlightSeconds = 0.5f;  ///< one picture's flight
  static constexpr float kGrowSeconds = 0.45f;   ///< its growth from half size

  /// How many pictures fly for an amount, and how far apart they leave.
  struct Plan {
    std::int32_t count = 0;  ///< pictures
    float interval = 0;      ///< seconds between two launches
  };
  /// 15 pictures under 25, 20 for exactly 50, 50 over 100, else the amount itself; launched
  /// clamp(1 / amount, 0.01, 0.3) s apart.
  static Plan PlanFor(float amount);

  /// Flies PlanFor(amount) copies of picture from start's world position to end's.
  void ObjectFly(Engine::Object* start, float amount, const Engine::Prefab& picture, Engine::Object* end);
  /// Pictures in the air now.
  std::int32_t InFlight() const;

 private:
  Engine::Routine Launches(Engine::Vec3 from, Engine::Vec3 to, Plan plan, Engine::Prefab picture);
  void ArriveAsFade(Engine::Vec3 at, const Engine::Prefab& picture);
  void Launch(Engine::Vec3 from, Engine::Vec3 to, const Engine::Prefab& picture);
};

}  // namespace Project::Game
