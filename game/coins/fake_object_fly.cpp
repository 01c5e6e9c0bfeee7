/*
 * Shows coins travelling to a counter as short-lived pictures. ObjectFly turns the amount into a
 * count and a spacing, then a routine launches the copies, each of which destroys itself on
 * landing. With reduced motion, a single picture fades at the destination instead, whatever the
 * amount.
 */
#include "game/coins/fake_object_fly.h"

#include <algorithm>

#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/platform/random.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/foundation/access_settings.h"
#include "game/foundation/curve_helper.h"

namespace Project::Game {

FakeObjectFly::Plan FakeObjectFly::PlanFor(float amount) {
  Plan plan;
  // The test for a positive amount avoids dividing by zero. An amount of 50 gives 0.02 s and 20
  // pictures, the last due at 0.38 s; 200 would give 0.005 s, which is raised to 0.01 s.
  plan.interval = amount > 0 ? std::clamp(1.0f / amount, 0.01f, 0.3f) : 0.3f;
  if (amount < 25) plan.count = 15;
  else if (amount == 50) plan.count = 20;
  else if (amount > 100) plan.count = 50;
  else plan.count = static_cast<std::int32_t>(amount);
  return plan;
}

void FakeObjectFly::ObjectFly(Engine::Object* start, float amount, const Engine::Prefab& picture, Engine::Object* end) {
  if (!start || !end || !picture) return;
  if (AccessSettings::ReducedMotion()) {
    ArriveAsFade(end->WorldPosition(), picture);
    return;
  }
  StartRoutine(Launches(start->WorldPosition(), end->WorldPosition(), PlanFor(amount), picture));
}

std::int32_t FakeObjectFly::InFlight() const {
  std::int32_t n = 0;
  // Pictures are children of this object, so launches still waiting are not counted, while a
  // fading arrival picture is.
  for (std::size_t i = 0; i < object().ChildCount(); ++i) n += !object().Child(i)->IsDestroyed();
  return n;
}

// Takes its arguments by value because the routine outlives the call that started it; both end
// points stay as they were at the start.
Engine::Routine FakeObjectFly::Launches(Engine::Vec3 from, Engine::Vec3 to, Plan plan, Engine::Prefab picture) {
  // Launch k leaves k intervals after the first, however many frames that takes: several may leave in one.
  const double t0 = Engine::Time::time();
  for (std::int32_t k = 0; k < plan.count; ++k) {
    while (Engine::Time::time() - t0 + 1e-6 < k * static_cast<double>(plan.interval)) co_await Engine::NextFrame{};
    // At 0.02 s spacing, a frame 0.07 s after the start sends every launch up to k = 3 not yet
    // made.
    Launch(from, to, picture);
  }
}

// One picture that shows at the counter and fades: the coins have arrived, with no flight across the screen.
void FakeObjectFly::ArriveAsFade(Engine::Vec3 at, const Engine::Prefab& picture) {
  Engine::Object& coin = Engine::Instantiate(picture, &object());
  coin.SetWorldPosition(at);
  for (Engine::Image* image : coin.GetComponentsInChildren<Engine::Image>())
    Engine::UiTweens::Fade(*image, 0, AccessSettings::kFadeSeconds).SetTarget(coin.handle());
  const Engine::Ref<Engine::Object> shown(&coin);
  Engine::Tweens::DelayedCall(AccessSettings::kFadeSeconds, [shown] {
    if (Engine::Object* o = shown.get()) o->Destroy();
  });
}

void FakeObjectFly::Launch(Engine::Vec3 from, Engine::Vec3 to, const Engine::Prefab& picture) {
  Engine::Object& coin = Engine::Instantiate(picture, &object());
  coin.SetWorldPosition(from);
  coin.localScale = {0.5f, 0.5f, 0.5f};
  CurveHelper* curve = coin.GetComponent<CurveHelper>();
  if (!curve) curve = &coin.AddComponent<CurveHelper>();
  const Engine::Ref<Engine::Object> flying(&coin);
  // The flight outlasts the 0.45 s growth, so the picture reaches full size before it is
  // destroyed.
  curve->CurveMove(to, kFlightSeconds, [flying] {
    if (Engine::Object* o = flying.get()) o->Destroy();
  });
  const float size = Engine::Random::Range(0.8f, 1.0f);
  Engine::Tweens::Scale(coin, size, kGrowSeconds).SetTarget(coin.handle());
}

}  // namespace Project::Game
