#include "game/foundation/shake_self.h"

#include "game/foundation/access_settings.h"

#include "engine/core/object.h"
#include "engine/core/tweens.h"

namespace Project::Game {

void ShakeSelf::OnEnable() {
  if (AccessSettings::ReducedMotion()) return;  // the wobble only draws the eye: none with reduced motion
  // 3 s cycles of one degree on every axis, fading out within each cycle, repeated for ever.
  Engine::Tweens::ShakeRotation(object(), 3.0f, {1, 1, 1}, 10, 90, true).SetLoops(-1);
}

void ShakeSelf::OnDisable() { Engine::Tweens::Kill(object()); }

}  // namespace Project::Game
