/*
 * Builds tweens in the current runtime's TweenManager out of two closures that share one heap-held
 * start value. The first fills it when the tween starts, after any delay, so a tween appended to a
 * sequence begins where the one before it left off; the second mixes from it to the end value on
 * each update. Tweens of an Object carry its handle as target and stop once it is destroyed. Those
 * from To and DelayedCall have no target unless the caller sets one, so whatever their functions
 * refer to must outlive them.
 */
#include "engine/core/tweens.h"

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace Engine {
namespace {
// Requires a current runtime; unlike Time, there is no fallback.
TweenManager& Manager() { return Runtime::Current()->tweens(); }

// start (1 - k) + end k: unlike start + (end - start) k, it lands exactly on the end value at k = 1.
float Mix(float a, float b, float k) { return a * (1 - k) + b * k; }
Vec3 Mix(Vec3 a, Vec3 b, float k) { return {Mix(a.x, b.x, k), Mix(a.y, b.y, k), Mix(a.z, b.z, k)}; }
Color Mix(Color a, Color b, float k) { return {Mix(a.r, b.r, k), Mix(a.g, b.g, k), Mix(a.b, b.b, k), Mix(a.a, b.a, k)}; }

Tween& VecTween(Object& o, float duration, std::function<Vec3(Object&)> get, std::function<void(Object&, Vec3)> set,
                Vec3 end) {
  auto start = std::make_shared<Vec3>();
  Object* p = &o;  // safe: a tween whose target is gone never runs again
  Tween& t = Manager().Create(
      duration, [=] { *start = get(*p); }, [=](float k) { set(*p, Mix(*start, end, k)); });
  t.SetTarget(o.handle());
  return t;
}

// Offsets of a shake: from rest, through vibrato-per-second swings that change direction by up to
// randomness degrees, back to rest. Seeded per shake so that runs replay exactly.
std::vector<Vec3> ShakePoints(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
                              std::uint32_t seed) {
  // Segments between points: vibrato 10 over 0.5 s gives 5, so 6 points with both rests. The
  // minimum of 2 leaves one swing between the rests.
  int n = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
  std::minstd_rand rng(seed);
  auto uniform = [&](float lo, float hi) {
    return lo + (hi - lo) * static_cast<float>(rng() - rng.min()) / static_cast<float>(rng.max() - rng.min());
  };
  std::vector<Vec3> points{{0, 0, 0}};
  float angle = uniform(0, 360);
  for (int i = 1; i < n; ++i) {
    // With n = 5 the swings fade to 0.8, 0.6, 0.4 and 0.2 of the strength.
    float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
    // Half a turn sends each swing to the opposite side, give or take the random part.
    angle += 180 + uniform(-randomness, randomness);
    float r = angle * 3.14159265f / 180.0f;
    points.push_back({std::cos(r) * strength.x * fade, std::sin(r) * strength.y * fade,
                      (i % 2 ? 1.0f : -1.0f) * strength.z * fade});
  }
  points.push_back({0, 0, 0});
  return points;
}

Tween& Shake(Object& o, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut, Vec3 Object::*field) {
  // Counts across the whole process, so a shake repeats exactly only when it is made in the same
  // order among all shakes.
  static std::uint32_t shakeCount = 0;
  auto points = std::make_shared<std::vector<Vec3>>(
      ShakePoints(duration, strength, vibrato, randomness, fadeOut, 0x9e3779b9u + ++shakeCount));
  auto rest = std::make_shared<Vec3>();
  Object* p = &o;
  Tween& t = Manager().Create(
      duration, [=] { *rest = p->*field; },
      [=](float k) {
        float pos = k * static_cast<float>(points->size() - 1);
        // At k = 1 with 6 points, pos is 5 and i is held at 4, which keeps i + 1 in range and
        // lands on the last point, the rest.
        std::size_t i = std::min(static_cast<std::size_t>(pos), points->size() - 2);
        Vec3 offset = Vec3::Lerp((*points)[i], (*points)[i + 1], pos - static_cast<float>(i));
        // Written from the captured rest, not added to the current value, so offsets don't pile
        // up; other changes to the field during the shake are overwritten.
        p->*field = *rest + offset;
      });
  // Linear keeps the swings evenly spaced; the default OutQuad would crowd them toward the start.
  t.SetTarget(o.handle()).SetEase(Ease::Linear);
  return t;
}
}  // namespace

Tween& Tweens::Move(Object& o, Vec3 world, float duration) {
  return VecTween(o, duration, [](Object& x) { return x.WorldPosition(); },
                  [](Object& x, Vec3 v) { x.SetWorldPosition(v); }, world);
}

Tween& Tweens::LocalMove(Object& o, Vec3 local, float duration) {
  return VecTween(o, duration, [](Object& x) { return x.localPosition; },
                  [](Object& x, Vec3 v) { x.localPosition = v; }, local);
}

Tween& Tweens::Scale(Object& o, Vec3 scale, float duration) {
  return VecTween(o, duration, [](Object& x) { return x.localScale; }, [](Object& x, Vec3 v) { x.localScale = v; },
                  scale);
}

// Mixes each angle as a plain number, not the short way round: from 350 to 10 it passes 180 at the
// midpoint.
Tween& Tweens::Rotate(Object& o, Vec3 euler, float duration) {
  return VecTween(o, duration, [](Object& x) { return x.localEulerAngles; },
                  [](Object& x, Vec3 v) { x.localEulerAngles = v; }, euler);
}

Tween& Tweens::ShakePosition(Object& o, float d, Vec3 s, int vibrato, float randomness, bool fadeOut) {
  return Shake(o, d, s, vibrato, randomness, fadeOut, &Object::localPosition);
}

Tween& Tweens::ShakeRotation(Object& o, float d, Vec3 s, int vibrato, float randomness, bool fadeOut) {
  return Shake(o, d, s, vibrato, randomness, fadeOut, &Object::localEulerAngles);
}

Tween& Tweens::ShakeScale(Object& o, float d, Vec3 s, int vibrato, float randomness, bool fadeOut) {
  return Shake(o, d, s, vibrato, randomness, fadeOut, &Object::localScale);
}

Tween& Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  auto start = std::make_shared<float>();
  return Manager().Create(
      duration, [=] { *start = get(); }, [=](float k) { set(Mix(*start, end, k)); });
}

Tween& Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
  auto start = std::make_shared<Vec3>();
  return Manager().Create(
      duration, [=] { *start = get(); }, [=](float k) { set(Mix(*start, end, k)); });
}

Tween& Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
  auto start = std::make_shared<Color>();
  return Manager().Create(
      duration, [=] { *start = get(); }, [=](float k) { set(Mix(*start, end, k)); });
}

Tween& Tweens::Sequence() { return Manager().CreateSequence(); }

// With zero duration, the tween completes on the first update that reaches the delay, and its
// completion callback is fn. Setting OnComplete on the returned tween replaces fn.
Tween& Tweens::DelayedCall(float delay, std::function<void()> fn) {
  Tween& t = Manager().Create(0, {}, {});
  t.SetDelay(delay).OnComplete(std::move(fn));
  return t;
}

// Finds top-level tweens only: one taken into a sequence has left the manager's list, so the
// sequence itself must be killed or given the target.
int Tweens::Kill(Object& o, bool complete) { return Manager().KillTarget(o.handle(), complete); }

}  // namespace Engine
