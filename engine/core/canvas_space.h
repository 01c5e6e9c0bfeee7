#pragma once
// The fixed design canvas and the world units of the camera.
#include "engine/core/math_types.h"

namespace Engine::CanvasSpace {

/// Design canvas width in canvas units.
inline constexpr float kWidth = 1080.0f;
/// Design canvas height in canvas units.
inline constexpr float kHeight = 1920.0f;
/// Canvas units per world unit: the camera shows 10 world units of height.
inline constexpr float kUnitsPerWorld = kHeight / 10.0f;

/// Screen-style canvas point (top left origin, y down) to centre-origin, y-up canvas point.
inline Vec2 ScreenToCentred(Vec2 p) { return {p.x - kWidth / 2, kHeight / 2 - p.y}; }
/// Centre-origin, y-up canvas point to screen-style canvas point.
inline Vec2 CentredToScreen(Vec2 p) { return {p.x + kWidth / 2, kHeight / 2 - p.y}; }
/// Screen-style canvas point to world units (origin at the canvas centre, y up).
inline Vec3 ScreenToWorld(Vec2 p) {
  Vec2 c = ScreenToCentred(p);
  return {c.x / kUnitsPerWorld, c.y / kUnitsPerWorld, 0};
}
/// World units to screen-style canvas point.
inline Vec2 WorldToScreen(Vec3 w) { return CentredToScreen({w.x * kUnitsPerWorld, w.y * kUnitsPerWorld}); }

}  // namespace Engine::CanvasSpace
