#pragma once
// CurveHelper: flies its object once along a randomly bent quadratic curve to an end point, then calls
// back. The start point is the object's world position on its first frame.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math_types.h"

namespace Project::Game {

/// One curved flight of its object.
class CurveHelper : public Engine::Component {
 public:
  float _time = 0;                     ///< seconds since the flight started; never reset
  float _moveTime = 0;                 ///< duration of the flight
  Engine::Vec3 _startPos{};            ///< start point (world), taken on the first frame
  Engine::Vec3 _endPos{};              ///< end point (world)
  Engine::Vec3 _randomPos{};           ///< control point, drawn when the flight is ordered
  std::function<void()> _callBack;     ///< called once when the flight ends
  bool _isStarted = false;             ///< a flight is under way

  /// Orders a flight to endPosition lasting t seconds, then calling callBack.
  void CurveMove(Engine::Vec3 endPosition, float t, std::function<void()> callBack);
  /// a + (b - a) * t, t not clamped.
  static Engine::Vec3 Lerp(Engine::Vec3 a, Engine::Vec3 b, float t);
  /// The quadratic Bezier point at t with control point b.
  static Engine::Vec3 QuadraticCurve(Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c, float t);

  /// Takes the start point from the object's world position.
  void OnStart() override;
  /// Moves the object along the curve while a flight is under way.
  void OnUpdate() override;
};

}  // namespace Project::Game
