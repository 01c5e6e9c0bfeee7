/*
 * Runs the shop scene: start-up sets the offline notice, hands the countdown text to the timer and
 * begins a highlight pulse that keeps restarting itself. A claim goes out to RewardedVideoOffers
 * with this controller, and OnClaimCoinSuccess applies the reward. Leaving is a delayed scene load
 * shared by the button and the back key.
 */
#include "game/screens/shop_controller.h"

#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tweens.h"
#include "engine/platform/prefs.h"
#include "engine/ui/ui_tweens.h"
#include "game/ads/rewarded_video_offers.h"
#include "game/coins/popup_coin.h"
#include "game/coins/timer_controller.h"
#include "game/foundation/delay_function_helper.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/application_status.h"
#include "game/screens/audio_manager.h"
#include "game/screens/input_manager.h"
#include "game/screens/stack_manager.h"
#include "game/screens/user_current_scene.h"

namespace Project::Game {
namespace {
// Both parameters are taken by value so the coroutine keeps its own copies across the wait.
Engine::Routine RealTimeLater(float seconds, std::function<void()> action) {
  co_await Engine::WaitForSecondsRealtime{seconds};
  action();
}
}  // namespace

void ShopController::OnStart() {
  const ApplicationStatus* status = ApplicationStatus::instance.get();
  if (ApplicationStatus* s = ApplicationStatus::instance.get()) s->focusCall = false;
  MovingFlash();
  // A missing ApplicationStatus counts as offline, so the notice shows then too.
  if (Engine::Object* notice = internetCheck.get()) notice->SetActive(!(status && status->internetApp));
  if (TimerController* timer = TimerController::instance.get(); timer && textTime) {
    timer->SetTimeText(textTime.get());
    timer->CheckInvoke();
  }
}

void ShopController::MovingFlash() {
  Engine::Image* flash = flashImage.get();
  if (!flash) return;
  // The callbacks hold a Ref instead of this, so one that runs after the shop is gone finds it
  // empty and stops.
  const Engine::Ref<ShopController> self(this);
  Engine::Tween& pulse = Engine::Tweens::Sequence();
  pulse.SetTarget(flash->object().handle());
  pulse.Append(Engine::UiTweens::Fade(*flash, kFlashHigh, kFlashSeconds));
  pulse.Append(Engine::UiTweens::Fade(*flash, kFlashLow, kFlashSeconds));
  // Each cycle schedules the next: 0.5 s up, 0.5 s down and a 0.1 s pause give about 1.1 s per
  // pulse. Without a DelayFunctionHelper the pulse ends after this cycle.
  pulse.OnComplete([self] {
    DelayFunctionHelper* helper = DelayFunctionHelper::FindExisting();
    if (!helper || !self) return;
    helper->delayFunction([self] {
      if (ShopController* shop = self.get()) shop->MovingFlash();
    }, kFlashPause);
  });
}

void ShopController::ClaimCoinButtonClick() {
  AudioManager::Checked().PlayButtonClickSound();
  RewardedVideoOffers::ShopFreeCoins(claimCoinButton.get(), *this);
}

void ShopController::OnClaimCoinSuccess() {
  if (PopupCoin* popup = popupCoin.get()) popup->SetCoin("CountDown", RewardedVideoOffers::kFreeCoins);
  if (Engine::Button* button = claimCoinButton.get())
    if (Engine::Image* look = button->targetGraphic.get(); look && statusClaimImage[1]) look->sprite = statusClaimImage[1];
  // The earn report reads the kind of reward from the store.
  Engine::Prefs::Current().SetString(PrefKeys::RewardType, "gold_chest");
}

void ShopController::Later(float seconds, std::function<void()> action) {
  StartRoutine(RealTimeLater(seconds, std::move(action)));
}

void ShopController::BackToMenu() {
  AudioManager::Checked().PlayButtonClickSound();
  const UserCurrentScene& from = UserCurrentScene::Checked();
  // The game wins if both flags are set; with neither, the click sounds but no scene loads.
  const char* scene = from.mainScene ? StackManager::kGameplayScene : from.menuScene ? StackManager::kMenuScene : nullptr;
  if (!scene) return;
  Invoke("BackToMenu", kBackDelay, [this, scene] { runtime().scenes().LoadScene(scene); });
}

void ShopController::OnUpdate() {
  // The pending Invoke carries this name, so a back key during the 0.1 s delay neither clicks nor
  // schedules a second load.
  if (InputManager::BackKeyPressed() && !IsInvoking("BackToMenu")) BackToMenu();
}

}  // namespace Project::Game
