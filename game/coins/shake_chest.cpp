#include "game/coins/shake_chest.h"

#include "engine/core/tween.h"
#include "engine/core/tweens.h"

namespace Project::Game {

void ShakeChest::OnEnable() {
  Engine::Object& chest = object();
  Engine::Tweens::Kill(chest);
  chest.localEulerAngles = {};
  // From (0.2, 0.2, 2) back to 1: the chest bursts out of its cell or button.
  chest.localScale = Engine::Vec3{1, 1, 1} + Engine::Vec3{-0.8f, -0.8f, 1};
  Engine::Tween& pop = Engine::Tweens::Scale(chest, 1.0f, kPopSeconds);
  pop.SetEase(Engine::Ease::OutBack).SetTarget(chest.handle());
  pop.OnComplete([ref = Engine::Ref<Engine::Object>(&chest)] {
    Engine::Object* o = ref.get();
    if (!o) return;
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
  if (!shine) return;
  Engine::Vec3 from = shine->WorldPosition();
  from.x = -0.5f;
  shine->SetWorldPosition(from);
  Engine::Tween& sweep = Engine::Tweens::Move(*shine, {0.5f, from.y, from.z}, 2.0f);
  sweep.SetTarget(shine->handle());
  sweep.OnComplete([ref = Engine::Ref<ShakeChest>(this)] {
    if (ShakeChest* self = ref.get())
      if (Engine::Object* s = self->flashTransform.get()) {
        Engine::Tween& rest = Engine::Tweens::DelayedCall(3.0f, [ref] {
          if (ShakeChest* again = ref.get(); again && again->object().activeInHierarchy()) again->MovingFlash();
        });
        rest.SetTarget(s->handle());
      }
  });
}

}  // namespace Project::Game
