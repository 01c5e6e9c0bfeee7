// The reward popup: the credit stored at once, the counter counting it up one coin at a time, the coin
// pictures flying for it, and the claim by a rewarded video with what each answer of the video does.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/ad_manager.h"
#include "game/coins/fake_object_fly.h"
#include "game/coins/popup_coin.h"
#include "game/coins/timer_controller.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_play_ui.h"
#include "game/screens/stack_manager.h"
#include "tests/support/ad_world.h"
#include "tests/support/play_world.h"

using namespace Project::Game;
using TestSupport::AdWorld;
using TestSupport::PlayWorld;

namespace {
// Reads the store itself, so a credit that so far exists only in the popup or on the counter is
// not mistaken for a saved one.
int StoredCoins() { return Engine::Prefs::Current().GetInt(PrefKeys::Coin, 0); }
PopupCoin& Popup() { return *GamePlayUI::Checked().popupCoinScript.get(); }
// The text on the bar, which lags behind the stored amount while a credit is being counted up.
std::string Counter() { return GamePlayUI::Checked().coinText->text; }
}  // namespace

TEST(CoinFlight, HowManyPicturesFlyForAnAmountAndHowFarApart) {
  // In these rows the interval is 1 / amount, held between 0.01 and 0.3 s: 24 gives 1/24, while 2
  // would give 0.5 and gets 0.3. The count is at least 15, equals the amount from 25 to 100 except
  // for 50, which has its own 20, and is 50 above 100.
  const struct {
    float amount;
    int count;
    float interval;
  } cases[] = {{10, 15, 0.1f},    {24, 15, 1.0f / 24}, {25, 25, 0.04f},  {50, 20, 0.02f},  {80, 80, 0.0125f},
               {100, 100, 0.01f}, {101, 50, 0.01f},    {300, 50, 0.01f}, {1, 15, 0.3f},    {2, 15, 0.3f}};
  for (const auto& c : cases) {
    const FakeObjectFly::Plan plan = FakeObjectFly::PlanFor(c.amount);
    EXPECT_EQ(plan.count, c.count) << c.amount;
    EXPECT_FLOAT_EQ(plan.interval, c.interval) << c.amount;
  }
}

TEST(CoinFlight, ACreditOfFiftyLaunchesTwentyCoinsTwoHundredthsApartThatLandAndGo) {
  PlayWorld w;
  PopupCoin& popup = Popup();
  FakeObjectFly& fly = *popup.fakeObjectFly.get();
  popup.SetPopupData(false, "", 50);
  popup.SetCoin("FreeCoin", 50);
  EXPECT_EQ(fly.InFlight(), 0) << "the flight starts on the next frame";
  w.game.rt.StepFrames(1);
  EXPECT_EQ(fly.InFlight(), 1) << "the first coin at once";
  // Frame k runs 1/60 s after the first launch: launches at 0, 0.02, 0.04 ... are due by then.
  for (int k = 1; k <= 22; ++k) {
    w.game.rt.StepFrames(1);
    // For k = 6, 0.1 s / 0.02 is 5, and one more for the launch at time 0 makes 6. The small
    // addend keeps such an exact quotient from being cut to 4 by rounding. At k = 22 the result is
    // 19, so the last coin is still to come.
    const int due = std::min(20, static_cast<int>(k * (1.0 / 60) / 0.02 + 1e-6) + 1);
    EXPECT_EQ(fly.InFlight(), due) << "frame " << k;  // none has landed within 0.5 s
  }
  w.game.Seconds(0.6);  // the last left 0.38 s after the first and flies for 0.5 s
  EXPECT_EQ(fly.InFlight(), 0) << "every coin has landed and gone";
}

TEST(RewardPopup, ACreditIsStoredAtOnceAndCountedUpOneCoinAtATimeInAboutASecond) {
  PlayWorld w;
  Engine::Prefs::Current().SetInt(PrefKeys::Coin, 120);
  // While nothing is being counted the bar takes over the stored amount within a frame, which
  // gives the count a known start.
  w.game.rt.StepFrames(1);
  ASSERT_EQ(Counter(), "120");
  Popup().SetCoin("CountDown", 50);
  EXPECT_EQ(StoredCoins(), 170) << "stored before anything moves";
  EXPECT_EQ(Popup().coin, 170);
  std::vector<int> shown;
  // 70 frames are about 1.17 s, enough for 50 steps in about one second. A step of about 0.02 s is
  // longer than a frame of 1/60 s, so no value is skipped between two readings.
  for (int frame = 0; frame < 70; ++frame) {
    w.game.rt.StepFrames(1);
    const int now = std::stoi(Counter());
    // Only changes are kept, since a value can stay for two frames. From 121 to 170 that makes 50
    // entries.
    if (shown.empty() || shown.back() != now) shown.push_back(now);
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 121) << "the count starts with the first coin";
  EXPECT_EQ(shown.back(), 170);
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i] - shown[i - 1], 1) << "single steps";
  EXPECT_EQ(shown.size(), 50u);
  EXPECT_FALSE(Popup().Counting());
}

TEST(RewardPopup, TwoCreditsAtOnceCountUpToTheirSumAndASpendMeanwhileShowsAtTheEnd) {
  PlayWorld w;
  Engine::Prefs::Current().SetInt(PrefKeys::Coin, 0);
  w.game.rt.StepFrames(1);
  Popup().SetCoin("FreeCoin", 50);
  // The first count is still under way when the second credit arrives, so the two have to be
  // joined and not counted one after the other.
  w.game.Seconds(0.3);
  Popup().SetCoin("FreeCoin", 50);
  EXPECT_EQ(StoredCoins(), 100);
  w.game.Seconds(0.2);
  // 100 less 24 is 76. The write goes past the popup, and the count must end on what is stored,
  // not on the sum it was heading for.
  Engine::Prefs::Current().SetInt(PrefKeys::Coin, 76);  // a prop paid 24 during the count
  w.game.Seconds(1.2);
  EXPECT_EQ(Counter(), "76");
  EXPECT_FALSE(Popup().Counting());
}

TEST(RewardPopup, TheLineBonusCreditsWithoutThePanelAndWithoutTouchingTheCountdowns) {
  PlayWorld w;
  TimerController& timer = *TimerController::instance.get();
  const double end = timer.timeToFinishMain;
  Engine::Prefs::Current().SetInt(PrefKeys::Coin, 7);
  // Rows 0 to 3 lack only column 0, so dropping shape 14 at (0, 0) completes four lines at once.
  // Their bonus of 50 makes 57 of the stored 7.
  for (int r = 0; r < 4; ++r)
    for (int c = 1; c < 10; ++c) w.Fill(r, c);
  w.Put(0, 14);
  ASSERT_EQ(w.Place(0, 0, 0)["lines"].get<int>(), 4);
  EXPECT_EQ(StoredCoins(), 57);
  w.game.rt.StepFrames(2);
  EXPECT_FALSE(Popup().claimCoinPopup->activeSelf());
  EXPECT_GT(Popup().fakeObjectFly->InFlight(), 0) << "the coins fly for it";
  EXPECT_TRUE(timer.stillCountDown);
  EXPECT_FALSE(timer.stillCountDownExtra);
  // Exact equality is meant: the end time must not have been written at all, not even with a
  // nearly equal value.
  EXPECT_EQ(timer.timeToFinishMain, end);
}

// The claim of the gift popup with a video that cannot be had, then with one that plays.
TEST(RewardPopup, AFailedVideoLeavesTheClaimUsableAndAWatchedOnePaysFifty) {
  const struct {
    const char* what;
    bool loaded;  // else the show fails
  } cases[] = {{"nothing loaded", false}, {"the show fails", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayWorld w;
    // A fill rate of 0 means that no rewarded video loads. With 1 it loads, and the show failure
    // set below makes it fail only when it is to be shown. Both must end in the same state.
    Services::LocalAdNetwork& network = AdWorld::Install({{Services::AdFormat::Rewarded, c.loaded ? 1.0 : 0.0},
                                                          {Services::AdFormat::Interstitial, 0}});
    AdManager::instance->RequestRewardedAd();
    w.game.Seconds(1);
    if (c.loaded) network.SetShowFailureRate(1);
    Engine::Prefs::Current().SetInt(PrefKeys::Coin, 10);
    GamePlayUI::Checked().ClaimCoinButtonClick();
    PopupCoin& popup = Popup();
    Engine::Button& claim = *popup.buttonClaimCoin.get();
    ASSERT_TRUE(claim.interactable);
    w.game.Tap(claim.object());
    w.game.Seconds(1.5);
    EXPECT_TRUE(claim.interactable) << "the claim can be pressed again";
    EXPECT_FALSE(popup.getCoin);
    EXPECT_TRUE(popup.claimCoinPopup->activeSelf());
    EXPECT_TRUE(popup.noticeText->object().activeSelf());
    EXPECT_EQ(popup.noticeText->text, PopupCoin::kNoVideoText);
    EXPECT_EQ(StoredCoins(), 10);
    EXPECT_TRUE(TimerController::instance->stillCountDownExtra) << "the gift comes again in 2 minutes";
    // The notice has already been up for part of the 1.5 s, so waiting its full time again is
    // surely past its end.
    w.game.Seconds(PopupCoin::kNoticeSeconds);
    EXPECT_FALSE(popup.noticeText->object().activeSelf());

    // Now a video that plays to its reward.
    network.SetShowFailureRate(0);
    // The rates have to be changed before the new request, which would otherwise meet the
    // conditions of the failed try.
    network.SetFillRate(1);
    AdManager::instance->RequestRewardedAd();
    w.game.Seconds(3);
    w.game.Tap(claim.object());
    EXPECT_FALSE(claim.interactable) << "one video per press";
    ASSERT_TRUE(AdWorld::WaitForScreen(w.game));
    w.game.Seconds(5.2);
    // 10 + 50 is in the store while the advert is still open, so the payment does not depend on
    // the player closing it.
    EXPECT_EQ(StoredCoins(), 60) << "paid when the video grants, under the advert";
    ASSERT_TRUE(AdWorld::WatchAndClose(w.game, 0));
    w.game.Seconds(1.2);
    EXPECT_EQ(Counter(), "60");
    EXPECT_FALSE(popup.claimCoinPopup->activeSelf());
    EXPECT_TRUE(TimerController::instance->stillCountDown) << "the next gift in 5 minutes";
    // About 298.8 s left means that the five minutes began some 1.2 s ago, around the closing of
    // the advert and not at the earlier grant.
    EXPECT_NEAR(TimerController::instance->MainSecondsLeft(), TimerController::kMainSeconds - 1.2, 0.1);
  }
}

// The close button and the back key decline the gift; the back key pauses the game only without it.
TEST(RewardPopup, ClosingThePopupDeclinesTheGiftForTwoMinutes) {
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "the back key" : "the close button");
    PlayWorld w;
    GamePlayUI::Checked().ClaimCoinButtonClick();
    PopupCoin& popup = Popup();
    ASSERT_TRUE(popup.PanelShown());
    if (backKey) {
      // With the panel open the back key is used up by closing it, so the stack of screens still
      // holds only the game.
      StackManager::Checked().OnBackButtonPressed();
    } else {
      Engine::Object* close = popup.claimCoinPopup->Find("WindowContent/btn-close-gift");
      ASSERT_NE(close, nullptr);
      w.game.Tap(*close);
    }
    EXPECT_FALSE(popup.PanelShown());
    EXPECT_TRUE(TimerController::instance->stillCountDownExtra);
    EXPECT_FALSE(TimerController::instance->stillCountDown);
    EXPECT_EQ(StackManager::Checked().Names(), std::vector<std::string>{"GamePlay"}) << "not paused";
    // The panel is gone in both cases, so this press gets through to the pause screen.
    StackManager::Checked().OnBackButtonPressed();
    EXPECT_EQ(StackManager::Checked().Names(), (std::vector<std::string>{"GamePlay", "Paused"}));
  }
}

TEST(RewardPopup, TheInstantRescuesSixLinesCreditTheirFiftyThroughThePopup) {
  PlayWorld w;
  Engine::Prefs::Current().SetInt(PrefKeys::Coin, 30);
  w.game.rt.StepFrames(1);
  w.play().InstantRescueAt(2, 3);
  // 0.55 s lies just past the delayed scoring, early enough to find the credit stored (30 + 50)
  // while the bar is still counting.
  w.game.Seconds(0.55);  // scored half a second after the clear
  EXPECT_EQ(StoredCoins(), 80);
  EXPECT_TRUE(Popup().Counting()) << "counted up on the bar";
  EXPECT_GT(Popup().fakeObjectFly->InFlight(), 0);
  w.game.Seconds(PopupCoin::kCountSeconds + 0.1);
  EXPECT_EQ(Counter(), "80");
}
