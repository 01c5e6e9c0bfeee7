#pragma once
// The ready-made tweens of objects: move, scale, rotate, shake, generic values, sequences and delayed
// calls. Fades, colours and fill amounts of UI elements live with the UI.
#include <functional>

#include "engine/core/math_types.h"
#include "engine/core/tween.h"

namespace Engine {

class Object;

/// Builders of common tweens on the current runtime's tween manager.
class Tweens {
 public:
  /// Moves to a world position.
  static Tween& Move(Object& o, Vec3 world, float duration);
  /// Moves to a local position.
  static Tween& LocalMove(Object& o, Vec3 local, float duration);
  /// Scales to a local scale.
  static Tween& Scale(Object& o, Vec3 scale, float duration);
  /// Scales uniformly.
  static Tween& Scale(Object& o, float scale, float duration) { return Scale(o, Vec3{scale, scale, scale}, duration); }
  /// Rotates to local Euler angles (degrees).
  static Tween& Rotate(Object& o, Vec3 euler, float duration);
  /// Shakes the local position around where it started, then puts it back.
  static Tween& ShakePosition(Object& o, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                              bool fadeOut = true);
  /// Shakes the local rotation (degrees on every axis given), then puts it back.
  static Tween& ShakeRotation(Object& o, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                              bool fadeOut = true);
  /// Shakes the local scale, then puts it back.
  static Tween& ShakeScale(Object& o, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                           bool fadeOut = true);
  /// Animates any float from its value at the start to end.
  static Tween& To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
  /// Animates any vector from its value at the start to end.
  static Tween& To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
  /// Animates any colour from its value at the start to end.
  static Tween& To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
  /// An empty sequence.
  static Tween& Sequence();
  /// Calls fn after delay seconds (a tween without a body).
  static Tween& DelayedCall(float delay, std::function<void()> fn);
  /// Kills every tween of the object; returns how many.
  static int Kill(Object& o, bool complete = false);
};

}  // namespace Engine
