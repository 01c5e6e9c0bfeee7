#include "game/foundation/curve_helper.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"

namespace Project::Game {

void CurveHelper::OnStart() { _startPos = object().WorldPosition(); }

void CurveHelper::CurveMove(Engine::Vec3 endPosition, float t, std::function<void()> callBack) {
  _endPos = endPosition;
  _moveTime = t;
  // The four draws keep this order so that a seeded run bends every curve the same way.
  const float a = Engine::Random::Range(endPosition.x, _startPos.x);
  const float b = Engine::Random::Range(_endPos.x, _startPos.x);
  const float x = Engine::Random::Range(-2.0f * a, 2.0f * b);
  const float y = Engine::Random::Range(_endPos.y, _startPos.y);
  _randomPos = {x, y, 0};
  _isStarted = true;
  _callBack = std::move(callBack);
}

void CurveHelper::OnUpdate() {
  if (!_isStarted) return;
  _time += Engine::Time::deltaTime();
  // A zero duration would divide by zero; such a flight lands at its end on the first frame.
  const float progress = _moveTime > 0 ? _time / _moveTime : 1.0f;
  object().SetWorldPosition(QuadraticCurve(_startPos, _randomPos, _endPos, progress));
  if (_time > _moveTime) {
    _isStarted = false;
    // The call-back usually destroys this object, so nothing of it is touched afterwards.
    if (auto done = std::move(_callBack)) done();
  }
}

Engine::Vec3 CurveHelper::Lerp(Engine::Vec3 a, Engine::Vec3 b, float t) { return a + (b - a) * t; }

Engine::Vec3 CurveHelper::QuadraticCurve(Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c, float t) {
  return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

}  // namespace Project::Game
