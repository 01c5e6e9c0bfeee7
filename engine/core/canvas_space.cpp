/*
 * Converts points between top-left canvas coordinates, centre-origin ones and world units, using
 * the sizes that Config supplies.
 */
#include "engine/core/canvas_space.h"

#include "engine/core/engine_config.h"
#include "engine/core/runtime.h"

namespace Engine::CanvasSpace {
namespace {
// Looked up on each call, so the sizes follow the current runtime; the static defaults outlive the
// returned reference.
const EngineConfig& Config() {
  static const EngineConfig kDefaults;
  const Runtime* rt = Runtime::Current();
  return rt ? rt->config() : kDefaults;
}
}  // namespace

Vec2 Size() { return Config().CanvasSize(); }
float Width() { return Config().canvasWidth; }
float Height() { return Config().canvasHeight; }
float UnitsPerWorld() { return Config().UnitsPerWorld(); }

Vec2 ScreenToCentred(Vec2 p) { return ScreenToCentred(p, Size()); }
Vec2 CentredToScreen(Vec2 p) { return CentredToScreen(p, Size()); }

// With 100 units per world unit on an 800 x 600 canvas, (500, 200) is centred to (100, 100) and
// becomes (1, 1, 0).
Vec3 ScreenToWorld(Vec2 p) {
  const float k = UnitsPerWorld();
  Vec2 c = ScreenToCentred(p);
  return {c.x / k, c.y / k, 0};
}

Vec2 WorldToScreen(Vec3 w) {
  const float k = UnitsPerWorld();
  return CentredToScreen({w.x * k, w.y * k});
}

}  // namespace Engine::CanvasSpace
