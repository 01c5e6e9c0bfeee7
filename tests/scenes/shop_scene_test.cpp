// The shop played as a player would: the free coins after a video, the offer waiting for its countdown,
// offline and without a video, the pulsing highlight and the reports that belong to the shop.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ads/ad_manager.h"
#include "game/coins/timer_controller.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/application_status.h"
#include "game/screens/shop_controller.h"
#include "game/screens/user_current_scene.h"
#include "tests/support/ad_world.h"
#include "tests/support/game_fixture.h"

namespace Project::Game {
namespace {
using TestSupport::AdWorld;

// Plays the shop scene with a simulated advert network and checks the free-coin offer, its
// countdown, the coins paid and the reports sent. Open sets the fill and the connection before
// loading the scene, requests a video and discards the reports of the start. The tests then end
// the countdown by hand, claim by tap or direct call, let the video play and close, and step time
// until coins and reports have arrived.
constexpr const char* kClaim = "Canvas/FreeOffer/btn-claim-coin";

class ShopFlow : public ::testing::Test {
 protected:
  // fill: the share of rewarded videos the network fills.
  void Open(double fill, bool online = true) {
    using Services::AdFormat;
    // Every format but the rewarded one gets a fill of 0, so no other advert can come up in place
    // of the video.
    AdWorld::Install({{AdFormat::Banner, 0}, {AdFormat::Interstitial, 0}, {AdFormat::Native, 0}, {AdFormat::Rewarded, fill}});
    if (!online) Engine::Application::SetOnlineOverride(false);
    ASSERT_TRUE(game.Load("ShopScene"));
    // Marks the shop as opened from the menu, which is where BackToMenu then leads.
    UserCurrentScene::instance->menuScene = true;
    AdManager::instance->RequestRewardedAd();
    game.Seconds(1.0);
    Reports();  // the start's own
  }
  void TearDown() override { Engine::Application::SetOnlineOverride(std::nullopt); }

  Engine::Button& Claim() { return *game.rt.FindObject(kClaim)->GetComponent<Engine::Button>(); }
  int Coins() { return Engine::Prefs::Current().GetInt(PrefKeys::Coin, 0); }
  void EndCountdown() {
    // Moves the end of the countdown to the present moment instead of stepping through more than
    // four minutes; the short run afterwards lets the controller notice.
    TimerController::instance->timeToFinishMain = Engine::Time::unscaledTime();
    game.Seconds(0.1);
  }
  // Taking the sent events also removes them, so each call returns what was reported since the one
  // before. Events with other names are dropped.
  std::vector<std::string> Reports() {
    game.analytics.Settle(5);
    std::vector<std::string> names;
    for (const auto& e : game.analytics.TakeSent().events)
      if (e.name == "BUTTON_TRACKING") names.push_back(e.name);
    return names;
  }
  std::string TimeText() {
    Engine::Object* t = game.rt.FindObject("Canvas/FreeOffer/GiftTime");
    return t ? t->GetComponent<Engine::Text>()->text : "(none)";
  }

  TestSupport::GameFixture game;
};

TEST_F(ShopFlow, AVideoPaysFiftyCoinsAndTheOfferWaitsForTheNextCountdown) {
  Open(1);
  EXPECT_FALSE(Claim().interactable) << "the countdown runs";
  // Open has already run for a second, so the prefix is met by anything from 04:00 to 04:59.
  EXPECT_EQ(TimeText().substr(0, 3), "04:");
  EXPECT_FALSE(game.rt.FindObject("Canvas/InternetCheck")->activeSelf()) << "online: no notice";
  EndCountdown();
  ASSERT_TRUE(Claim().interactable) << "due, online, a video loaded";
  game.Tap(Claim().object());
  EXPECT_FALSE(Claim().interactable) << "taken away while the video plays";
  ASSERT_TRUE(AdWorld::WaitForScreen(game));
  ASSERT_TRUE(AdWorld::WatchAndClose(game, 5.1));
  game.Seconds(2.0);  // the coins fly and count up
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(Engine::Prefs::Current().GetString(PrefKeys::RewardType, "(absent)"), "gold_chest");
  EXPECT_TRUE(TimerController::instance->stillCountDown) << "the countdown restarted";
  EXPECT_FALSE(Claim().interactable);
  EXPECT_EQ(Claim().targetGraphic->sprite, ShopController::instance->statusClaimImage[1]) << "the claimed look";
  // The report is looked for 3.5 s after the video closed, later than the coins.
  game.Seconds(1.5);
  EXPECT_EQ(Reports(), std::vector<std::string>{"BUTTON_TRACKING"}) << "the gold-chest earn report";
  EndCountdown();
  game.Seconds(2.5);  // the button looks for the video again
  EXPECT_TRUE(Claim().interactable) << "offered again after its countdown";
}

TEST_F(ShopFlow, OfflineTheNoticeShowsAndTheOfferStaysShut) {
  Open(1, false);
  // Set in addition to the platform's offline override from Open, so the game's own flag agrees
  // with it.
  ApplicationStatus::instance->internetApp = false;
  game.Seconds(0.1);
  EXPECT_TRUE(game.rt.FindObject("Canvas/InternetCheck")->activeSelf());
  EndCountdown();
  game.Seconds(2.5);
  EXPECT_FALSE(Claim().interactable);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(ShopFlow, WithoutAVideoNothingIsPaidAndTheCountdownStartsAgain) {
  Open(0);
  EndCountdown();
  game.Seconds(0.5);
  EXPECT_FALSE(Claim().interactable) << "no video to watch";
  // The ad manager lets a claim button try again 2.5 s after a failed load; the press then finds no video.
  ShopController::instance->ClaimCoinButtonClick();
  game.Seconds(1.0);
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(TimerController::instance->stillCountDown) << "the failure restarts the countdown";
  EXPECT_TRUE(Reports().empty());
}

TEST_F(ShopFlow, LeavingSoonAfterTheRewardDropsTheReportButKeepsTheCoins) {
  Open(1);
  EndCountdown();
  ShopController::instance->ClaimCoinButtonClick();
  ASSERT_TRUE(AdWorld::WaitForScreen(game));
  ASSERT_TRUE(AdWorld::WatchAndClose(game, 5.1));
  // Leaves at once, while the coins would still be counting up. The 4 s that follow exceed the 3.5
  // s after which the first test finds its report, so an empty list means it was dropped and is
  // not merely late.
  ShopController::instance->BackToMenu();
  game.Seconds(4.0);
  EXPECT_EQ(game.rt.ActiveScene().name(), "Main Menu");
  EXPECT_EQ(Coins(), 50);
  EXPECT_TRUE(Reports().empty()) << "the report belonged to the shop's routines";
}

TEST_F(ShopFlow, TheHighlightPulsesBetweenSixAndThreeTenthsEveryOnePointOneSeconds) {
  Open(1);
  Engine::Image& flash = *ShopController::instance->flashImage.get();
  std::vector<float> peaks;
  float last = flash.color.a;
  bool rising = false;
  // 300 frames are 5 s at 60 frames a second, and 5 / 1.1 is about 4.5, hence four or five peaks.
  for (int frame = 0; frame < 60 * 5; ++frame) {
    game.rt.StepFrames(1);
    const float a = flash.color.a;
    // A peak is known only one frame late, once the alpha falls after a rise, so the value stored
    // is the previous frame's. This runs before rising and last are updated.
    if (rising && a < last) peaks.push_back(last);
    rising = a > last;
    last = a;
    EXPECT_GE(a, ShopController::kFlashLow - 0.01f);
    EXPECT_LE(a, ShopController::kFlashHigh + 0.01f);
  }
  ASSERT_GE(peaks.size(), 4u) << "about one peak every 1.1 s";
  EXPECT_LE(peaks.size(), 5u);
  for (float p : peaks) EXPECT_NEAR(p, ShopController::kFlashHigh, 0.02f);
}

TEST_F(ShopFlow, BackWithNeitherSceneFlagStaysInTheShop) {
  Open(1);
  // Open has set menuScene, so it must be cleared here for the shop to have no scene to return to.
  UserCurrentScene::instance->menuScene = false;
  UserCurrentScene::instance->mainScene = false;
  ShopController::instance->BackToMenu();
  game.Seconds(0.5);
  EXPECT_EQ(game.rt.ActiveScene().name(), "ShopScene");
}

}  // namespace
}  // namespace Project::Game
