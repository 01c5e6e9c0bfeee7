#pragma once
// The design canvas and the world units of the camera. Their sizes are the runtime's (EngineConfig);
// the forms without a size read the current runtime's, or the engine defaults when there is none.
#include "engine/core/math_types.h"

namespace Engine::CanvasSpace {

/// Design canvas size of the current runtime in canvas units.
Vec2 Size();
/// Design canvas width of the current runtime.
float Width();
/// Design canvas height of the current runtime.
float Height();
/// Canvas units per world unit of the current runtime.
float UnitsPerWorld();

/// Screen-style canvas point (top left origin, y down) to centre-origin, y-up point on a canvas of that size.
inline Vec2 ScreenToCentred(Vec2 p, Vec2 canvas) { return {p.x - canvas.x / 2, canvas.y / 2 - p.y}; }
/// Centre-origin, y-up point to screen-style point on a canvas of that size.
inline Vec2 CentredToScreen(Vec2 p, Vec2 canvas) { return {p.x + canvas.x / 2, canvas.y / 2 - p.y}; }

/// Screen-style canvas point to centre-origin, y-up canvas point.
Vec2 ScreenToCentred(Vec2 p);
/// Centre-origin, y-up canvas point to screen-style canvas point.
Vec2 CentredToScreen(Vec2 p);
/// Screen-style canvas point to world units (origin at the canvas centre, y up).
Vec3 ScreenToWorld(Vec2 p);
/// World units to screen-style canvas point.
Vec2 WorldToScreen(Vec3 w);

}  // namespace Engine::CanvasSpace
