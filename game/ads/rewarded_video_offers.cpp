#include "game/ads/rewarded_video_offers.h"

#include "engine/ui/button.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ads_panel.h"
#include "game/coins/popup_coin.h"
#include "game/coins/timer_controller.h"
#include "game/foundation/delay_function_helper.h"
#include "game/screens/application_status.h"

namespace Project::Game {
namespace {
constexpr float kFocusDelay = 1.5f;  // coming back from the video must not start an interstitial at once

void SetFocus(bool on) {
  if (ApplicationStatus* status = ApplicationStatus::instance.get()) status->focusCall = on;
}

void SetFocusLater(bool on) {
  DelayFunctionHelper::Instance()->delayFunction([on] { SetFocus(on); }, kFocusDelay);
}

void GrantCoins() { PopupCoin::Instance()->SetCoin("CountDown", RewardedVideoOffers::kFreeCoins); }

void Offer(Engine::Button* button, AdManager::Callback succeeded, AdManager::Callback failed,
           AdManager::Callback show, AdManager::Callback closed) {
  if (button) button->interactable = false;
  AdManager::ShowRewardedAd(AdsPanel::Instance(), succeeded, failed, show, closed, {});
}
}  // namespace

void RewardedVideoOffers::CoinPopupFreeCoins(Engine::Button* button) {
  // analytics (issue 13): Tracking_RewardAd
  Offer(
      button,
      [] {
        GrantCoins();
        // GlobalInternet.rewardAdResult = 0 (issue 13)
        SetFocusLater(true);
      },
      [] {
        TimerController::Instance()->ResetCountDownExtra();
        SetFocus(true);
      },
      [] { SetFocus(false); },
      [] {
        TimerController::Instance()->ResetCountDown();
        // GlobalInternet.rewardAdResult = 1 (issue 13)
        SetFocusLater(true);
      });
}

void RewardedVideoOffers::ShopFreeCoins(Engine::Button* button) {
  Offer(
      button,
      [] {
        GrantCoins();
        SetFocusLater(true);
        // analytics (issue 13): Tracking_Earn_Currency ("gold_chest"), 3 seconds after the reward
      },
      [] { TimerController::Instance()->ResetCountDown(); },
      [] { SetFocus(false); },
      [] {
        TimerController::Instance()->ResetCountDown();
        SetFocusLater(false);
      });
}

}  // namespace Project::Game
