/*
 * Plays a chest's entrance and idle motion: OnEnable resets the pose and starts a pop whose
 * completion starts the rocking, and OnDisable ends both. Each tween is given the chest or the
 * shine as its target, which is how Kill finds it later. MovingFlash runs apart from this chain
 * and, once started, re-arms itself after each sweep.
 */
#include "game/coins/shake_chest.h"

#include "engine/core/tween.h"
#include "engine/core/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/foundation/access_settings.h"

namespace Project::Game {

void ShakeChest::OnEnable() {
  Engine::Object& chest = object();
  Engine::Tweens::Kill(chest);
  chest.localEulerAngles = {};
  if (AccessSettings::ReducedMotion()) {
    // No burst and no rocking: the chest fades in where it stands.
    chest.localScale = {1, 1, 1};
    if (auto* image = chest.GetComponent<Engine::Image>()) {
      const float alpha = image->color.a;
      image->color.a = 0;
      Engine::UiTweens::Fade(*image, alpha, AccessSettings::kFadeSeconds).SetTarget(chest.handle());
    }
    return;
  }
  // From (0.2, 0.2, 2) back to 1: the chest bursts out of its cell or button.
  chest.localScale = Engine::Vec3{1, 1, 1} + Engine::Vec3{-0.8f, -0.8f, 1};
  Engine::Tween& pop = Engine::Tweens::Scale(chest, 1.0f, kPopSeconds);
  pop.SetEase(Engine::Ease::OutBack).SetTarget(chest.handle());
  // The pop ends half a second later, so the call-back holds a Ref and looks the chest up again
  // instead of keeping a pointer.
  pop.OnComplete([ref = Engine::Ref<Engine::Object>(&chest)] {
    Engine::Object* o = ref.get();
    if (!o) return;
    // Rocks about z only; 100 rounds of 10 seconds last 1000 seconds.
    Engine::Tween& rock = Engine::Tweens::ShakeRotation(*o, kShakeSeconds, {0, 0, kShakeStrength}, 10, 90, true);
    rock.SetLoops(kShakeRounds).SetTarget(o->handle());
  });
}

void ShakeChest::OnDisable() {
  Engine::Object& chest = object();
  Engine::Tweens::Kill(chest);
  chest.localScale = {1, 1, 1};
  chest.localEulerAngles = {};
  if (Engine::Object* shine = flashTransform.get()) Engine::Tweens::Kill(*shine);
}

void ShakeChest::MovingFlash() {
  Engine::Object* shine = flashTransform.get();
  if (!shine || AccessSettings::ReducedMotion()) return;
  Engine::Vec3 from = shine->WorldPosition();
  from.x = -0.5f;
  shine->SetWorldPosition(from);
  Engine::Tween& sweep = Engine::Tweens::Move(*shine, {0.5f, from.y, from.z}, 2.0f);
  sweep.SetTarget(shine->handle());
  sweep.OnComplete([ref = Engine::Ref<ShakeChest>(this)] {
    if (ShakeChest* self = ref.get())
      if (Engine::Object* s = self->flashTransform.get()) {
        // The pause is targeted at the shine too, so OnDisable cancels a waiting repeat as well as
        // a running sweep.
        Engine::Tween& rest = Engine::Tweens::DelayedCall(3.0f, [ref] {
          if (ShakeChest* again = ref.get(); again && again->object().activeInHierarchy()) again->MovingFlash();
        });
        rest.SetTarget(s->handle());
      }
  });
}

}  // namespace Project::Game
