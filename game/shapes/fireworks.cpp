/*
 * Plays a timed celebration from a pool of sparks made once and reused. Enabling the object starts
 * a routine that fires the bursts in turn, and each burst resets its own slice of the pool, sends
 * it outward and hides it when the fade ends.
 */
#include "game/shapes/fireworks.h"

#include <array>
#include <cmath>

#include "engine/core/tweens.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/foundation/access_settings.h"
#include "game/shapes/score_art.h"

namespace Project::Game {
namespace {
// Burst centres in canvas units from the centre: left, right, then high in the middle. Fixed, so a
// celebration draws nothing from the game's random source.
constexpr std::array<Engine::Vec2, Fireworks::kBursts> kCentres{{{-260, 420}, {270, 300}, {0, 560}}};
constexpr float kReach = 230.0f;
}  // namespace

void Fireworks::OnCreate() {
  if (!spark) spark = Engine::SpriteLibrary::Find(ScoreArt::kSpark);
  // The pool is one flat list: burst b owns sparks b * 16 to b * 16 + 15, so overlapping bursts
  // never share a spark.
  for (int i = 0; i < kSparksPerBurst * kBursts; ++i) {
    Engine::Object& o = object().AddChild("Spark");
    o.sizeDelta = {34, 34};
    auto& image = o.AddComponent<Engine::Image>();
    image.sprite = spark;
    image.raycastTarget = false;
    o.SetActive(false);
    sparks_.emplace_back(&o);
  }
}

void Fireworks::OnEnable() { StartRoutine(Celebrate()); }

// Bursts start about 0.4 s apart while a flight lasts 0.9 s, so they overlap.
Engine::Routine Fireworks::Celebrate() {
  for (int b = 0; b < kBursts; ++b) {
    Burst(b);
    co_await Engine::WaitForSecondsRealtime{0.4};
  }
}

void Fireworks::Burst(int index) {
  const Engine::Vec2 centre = kCentres[static_cast<std::size_t>(index)];
  for (int i = 0; i < kSparksPerBurst; ++i) {
    Engine::Object* o = sparks_[static_cast<std::size_t>(index * kSparksPerBurst + i)].get();
    if (!o) continue;
    // Tweens left from an earlier celebration would fight the ones started below.
    Engine::Tweens::Kill(*o);
    auto* image = o->GetComponent<Engine::Image>();
    if (!image) continue;
    const float angle = static_cast<float>(i) * 6.2831853f / kSparksPerBurst + static_cast<float>(index) * 0.3f;
    const float reach = kReach * ((i % 2) ? 0.7f : 1.0f);
    // Odd sparks fly 0.7 as far, giving two rings, and the 40 lowers each end point. Burst 0,
    // spark 4: a quarter turn, reach 230, end (-260, 420 + 230 - 40 = 610).
    const Engine::Vec3 end{centre.x + reach * std::cos(angle), centre.y + reach * std::sin(angle) - 40, 0};
    // The last fade left the alpha at 0.
    image->color.a = 1;
    Engine::Ref<Engine::Object> ref(o);
    // Each spark stands at 0.6 of its path, so the one above appears at (-260, 534).
    if (AccessSettings::ReducedMotion()) {
      // The burst as a still picture that fades: the sparks stand where they would have flown.
      o->localPosition = {centre.x + (end.x - centre.x) * 0.6f, centre.y + (end.y - centre.y) * 0.6f, 0};
      o->localScale = {0.8f, 0.8f, 1};
      o->SetActive(true);
      Engine::UiTweens::Fade(*image, 0, AccessSettings::kFadeSeconds).SetUnscaled(true).OnComplete([ref] {
        if (Engine::Object* s = ref.get()) s->SetActive(false);
      });
      continue;
    }
    o->localPosition = {centre.x, centre.y, 0};
    o->localScale = {1.2f, 1.2f, 1};
    o->SetActive(true);
    Engine::Tweens::LocalMove(*o, end, 0.9f).SetEase(Engine::Ease::OutQuad).SetUnscaled(true);
    Engine::Tweens::Scale(*o, 0.3f, 0.9f).SetUnscaled(true);
    Engine::UiTweens::Fade(*image, 0, 0.9f).SetEase(Engine::Ease::InQuad).SetUnscaled(true).OnComplete([ref] {
      if (Engine::Object* s = ref.get()) s->SetActive(false);
    });
  }
}

}  // namespace Project::Game
