#include "game/ads/rewarded_video_offers.h"

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ads_panel.h"
#include "game/analytics/analytics_connector.h"
#include "game/analytics/global_internet.h"
#include "game/coins/popup_coin.h"
#include "game/coins/timer_controller.h"
#include "game/foundation/delay_function_helper.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/application_status.h"

namespace Project::Game {
namespace {
constexpr float kFocusDelay = 1.5f;  // coming back from the video must not start an interstitial at once
constexpr float kReportDelay = 2 * kFocusDelay;  // the report follows the focus switch by as long again

void SetFocus(bool on) {
  if (ApplicationStatus* status = ApplicationStatus::instance.get()) status->focusCall = on;
}

// The video's own delays run in real time, as the advert does: game time stands still while it is up.
Engine::Routine RealTimeLater(float seconds, std::function<void()> action) {
  co_await Engine::WaitForSecondsRealtime{seconds};
  action();
}

// On the shared helper, so they run even when the screen that asked is gone.
void Later(float seconds, std::function<void()> action) {
  DelayFunctionHelper::Checked().StartRoutine(RealTimeLater(seconds, std::move(action)));
}

void SetFocusLater(bool on) {
  Later(kFocusDelay, [on] { SetFocus(on); });
}

void ReportLater(AnalyticsConnector::Operation report) {
  Later(kReportDelay, [report] { AnalyticsConnector::Track(report); });
}

void GrantCoins() { PopupCoin::Checked().SetCoin("CountDown", RewardedVideoOffers::kFreeCoins); }

void Offer(Engine::Button* button, AdManager::Callback succeeded, AdManager::Callback failed,
           AdManager::Callback show, AdManager::Callback closed) {
  if (button) button->interactable = false;
  // No video: the button is offered again (a screen that is gone took its button with it).
  const Engine::Ref<Engine::Button> offered(button);
  auto failedAndOfferAgain = [offered, failed] {
    if (Engine::Button* b = offered.get()) b->interactable = true;
    if (failed) failed();
  };
  AdManager::ShowRewardedAd(AdsPanel::FindExisting(), succeeded, failedAndOfferAgain, show, closed, {});
}
}  // namespace

void RewardedVideoOffers::CoinPopupFreeCoins(Engine::Button* button) {
  Offer(
      button,
      [] {
        GlobalInternet::rewardAdResult = 0;
        GrantCoins();
        SetFocusLater(true);
        ReportLater(&AnalyticsConnector::Tracking_RewardAd);
      },
      [] {
        TimerController::Checked().ResetCountDownExtra();
        SetFocus(true);
      },
      [] { SetFocus(false); },
      [] {
        TimerController::Checked().ResetCountDown();
        GlobalInternet::rewardAdResult = 1;
        SetFocusLater(true);
      });
}

void RewardedVideoOffers::ShopFreeCoins(Engine::Button* button) {
  Offer(
      button,
      [] {
        GrantCoins();
        // The earn report reads the kind of reward from the store.
        Engine::Prefs::Current().SetString(PrefKeys::RewardType, "gold_chest");
        SetFocusLater(true);
        ReportLater(&AnalyticsConnector::Tracking_Earn_Currency);
      },
      [] { TimerController::Checked().ResetCountDown(); },
      [] { SetFocus(false); },
      [] {
        TimerController::Checked().ResetCountDown();
        SetFocusLater(false);
      });
}

}  // namespace Project::Game
