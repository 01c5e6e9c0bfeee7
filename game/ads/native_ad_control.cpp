/*
 * Shows a native advert that has already arrived, or asks for one that a later enabling can pick
 * up. The shine keeps itself going: each finished sweep schedules the next through the shared
 * delay helper.
 */
#include "game/ads/native_ad_control.h"

#include "engine/core/tweens.h"
#include "game/ads/ad_manager.h"
#include "game/foundation/delay_function_helper.h"

namespace Project::Game {
namespace {
constexpr float kFlashDelay = 1.0f;
constexpr float kSweep = 1.5f;
constexpr float kPause = 3.0f;
constexpr float kFrom = -3, kTo = 3;  // world units across the panel
}  // namespace

void NativeAdControl::OnEnable() {
  AdManager* ads = AdManager::instance.get();
  if (ads && ads->unifiedNativeAdLoaded) {
    if (Engine::Object* p = panel.get()) p->SetActive(true);
    AdManager::RetriveNativeAd(adChoice.get(), adIcon.get(), largeAd.get(), headLine.get(), advertiser.get(),
                               callToAction.get());
    // The delayed call can outlive this panel, so it checks a Ref first.
    Engine::Ref<NativeAdControl> self = this;
    DelayFunctionHelper::Checked().delayFunction([self] { if (self) self->MovingFlash(); }, kFlashDelay);
    return;
  }
  if (Engine::Object* p = panel.get()) p->SetActive(false);
  if (ads) ads->RequestNativeAd();
}

void NativeAdControl::OnDisable() {
  if (Engine::Object* flash = flashTransform.get()) Engine::Tweens::Kill(*flash, false);
}

void NativeAdControl::MovingFlash() {
  Engine::Object* flash = flashTransform.get();
  // A sweep falling due while the panel is disabled stops here and schedules no other.
  if (!flash || !isActiveAndEnabled()) return;
  flash->SetWorldPosition({kFrom, 0, 0});
  Engine::Ref<NativeAdControl> self = this;
  Engine::Tweens::Move(*flash, {kTo, 0, 0}, kSweep).OnComplete([self] {
    // Sweeps start 4.5 s apart: 1.5 s of movement, then 3 s of pause.
    DelayFunctionHelper::Checked().delayFunction([self] { if (self) self->MovingFlash(); }, kPause);
  });
}

}  // namespace Project::Game
