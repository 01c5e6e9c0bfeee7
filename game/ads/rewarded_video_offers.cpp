#include "game/ads/rewarded_video_offers.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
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
#include "game/screens/localization_manager.h"
#include "game/screens/shop_controller.h"

namespace Project::Game {
namespace {
constexpr float kFocusDelay = 1.5f;  // coming back from the video must not start an interstitial at once
constexpr float kReportDelay = 2 * kFocusDelay;  // the report follows the focus switch by as long again

void SetFocus(bool on) {
  if (ApplicationStatus* status = ApplicationStatus::instance.get()) status->focusCall = on;
}

void LogFocus(const char* what) {
  const ApplicationStatus* status = ApplicationStatus::instance.get();
  Engine::LogInfo(std::string(what) + (status && status->focusCall ? "True" : "False"));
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

void SetFocusLater(bool on, const char* log = nullptr) {
  Later(kFocusDelay, [on, log] {
    SetFocus(on);
    if (log) LogFocus(log);
  });
}

void ReportLater(AnalyticsConnector::Operation report) {
  Later(kReportDelay, [report] { AnalyticsConnector::Track(report); });
}

void ResetCountDown() { TimerController::Checked().ResetCountDown(); }

void ResetCountDownExtra() { TimerController::Checked().ResetCountDownExtra(); }

// The popup that asked, else the scene's; the coins are the player's either way. Without any popup the
// main countdown restarts as the popup would have restarted it.
void GrantCoins(const Engine::Ref<PopupCoin>& asked) {
  PopupCoin* popup = asked.get();
  if (!popup) popup = PopupCoin::FindExisting();
  if (popup) {
    popup->SetCoin("CountDown", RewardedVideoOffers::kFreeCoins);
    return;
  }
  PopupCoin::CreditWithoutPopup(RewardedVideoOffers::kFreeCoins);
  ResetCountDown();
}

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

void RewardedVideoOffers::CoinPopupFreeCoins(Engine::Button* button) { CoinPopupFreeCoins(button, nullptr); }

void RewardedVideoOffers::CoinPopupFreeCoins(Engine::Button* button, PopupCoin* popup) {
  const Engine::Ref<PopupCoin> asked(popup);
  // Whether this video paid: a close before the reward leaves the claim to be pressed again.
  auto paid = std::make_shared<bool>(false);
  auto claimAgain = [asked](const std::string& why) {
    if (PopupCoin* p = asked.get()) p->ClaimAgain(why);
  };
  Offer(
      button,
      [asked, paid] {
        *paid = true;
        GlobalInternet::rewardAdResult() = 0;
        GrantCoins(asked);
        SetFocusLater(true, "reward_complete: ");
        ReportLater(&AnalyticsConnector::Tracking_RewardAd);
      },
      [claimAgain] {
        ResetCountDownExtra();
        SetFocus(true);
        LogFocus("reward_Failed: ");
        claimAgain(LocalizationManager::Localized("txt-gift-no-video", PopupCoin::kNoVideoText));
      },
      [] {
        SetFocus(false);
        LogFocus("reward_Show: ");
      },
      [paid, claimAgain] {
        ResetCountDown();
        GlobalInternet::rewardAdResult() = 1;
        SetFocusLater(true, "reward_close: ");
        if (!*paid) claimAgain(LocalizationManager::Localized("txt-gift-watch-to-end", PopupCoin::kClosedEarlyText));
      });
}

void RewardedVideoOffers::ShopFreeCoins(Engine::Button* button) { ShopFreeCoins(button, nullptr); }

void RewardedVideoOffers::ShopFreeCoins(Engine::Button* button, PopupCoin* popup) {
  const Engine::Ref<PopupCoin> asked(popup);
  Offer(
      button,
      [asked] {
        GrantCoins(asked);
        // The earn report reads the kind of reward from the store.
        Engine::Prefs::Current().SetString(PrefKeys::RewardType, "gold_chest");
        SetFocusLater(true);
        ReportLater(&AnalyticsConnector::Tracking_Earn_Currency);
      },
      [] { ResetCountDown(); },
      [] { SetFocus(false); },
      [] {
        ResetCountDown();
        SetFocusLater(false);
      });
}

void RewardedVideoOffers::ShopFreeCoins(Engine::Button* button, ShopController& shop) {
  const Engine::Ref<ShopController> asked(&shop);
  auto later = [asked](float seconds, std::function<void()> action) {
    if (ShopController* s = asked.get()) s->Later(seconds, std::move(action));
  };
  Offer(
      button,
      [asked, later] {
        if (ShopController* s = asked.get()) s->OnClaimCoinSuccess();
        else PopupCoin::CreditWithoutPopup(kFreeCoins);  // the video outlived the shop: the coins still count
        later(kFocusDelay, [later] {
          SetFocus(true);
          later(kReportDelay - kFocusDelay, [] { AnalyticsConnector::Track(&AnalyticsConnector::Tracking_Earn_Currency); });
        });
      },
      [] { ResetCountDown(); },
      [] { SetFocus(false); },
      [later] {
        ResetCountDown();
        later(kFocusDelay, [] { SetFocus(false); });
      });
}

}  // namespace Project::Game
