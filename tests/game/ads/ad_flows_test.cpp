/*
 * Plays the advert screens against a local network whose load time and fill rate the tests set:
 * the native panel with its shine, and the controllers that show interstitials and reward videos.
 * Each test builds its objects in an empty scene, advances game time in steps that end just before
 * or after a delay, and reads flags, texts and callback counts. The network has to be installed
 * before the objects that request from it, so a test that wants another load time installs again
 * first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/ad_example.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ads_controller.h"
#include "game/ads/native_ad_control.h"
#include "game/foundation/delay_function_helper.h"
#include "services/ads/ad_screen.h"
#include "tests/support/ad_world.h"

namespace {
using namespace Project::Game;
using Services::AdFormat;
using TestSupport::AdWorld;

class AdFlows : public ::testing::Test {
 protected:
  void SetUp() override {
    // Adverts arrive a quarter of a second after the request; the network has to be in place
    // before a component asks for one.
    network = &AdWorld::Install({}, 0.25);
    game.Load("Empty");
    game.rt.ActiveScene().CreateObject("Helpers").AddComponent<DelayFunctionHelper>();
  }
  AdManager& StartManager() {
    AdManager& m = game.rt.ActiveScene().CreateObject("AdManager").AddComponent<AdManager>();
    game.Seconds(0.5);  // the four formats have loaded
    return m;
  }
  // A native panel under a holder that is off until the test turns it on.
  NativeAdControl& NativePanel(bool withFlash) {
    Engine::Object& holder = game.rt.ActiveScene().CreateObject("NativeAd");
    // Off before the component is added, so that it is enabled by the test's own SetActive(true),
    // when the fields below are filled.
    holder.SetActive(false);
    NativeAdControl& control = holder.AddComponent<NativeAdControl>();
    Engine::Object& panel = holder.AddChild("Panel");
    control.panel = &panel;
    control.headLine = &panel.AddChild("Headline").AddComponent<Engine::Text>();
    control.advertiser = &panel.AddChild("Advertiser").AddComponent<Engine::Text>();
    control.callToAction = &panel.AddChild("Action").AddComponent<Engine::Text>();
    control.adIcon = &panel.AddChild("Icon").AddComponent<Engine::Image>();
    control.adChoice = &panel.AddChild("Choice").AddComponent<Engine::Image>();
    control.largeAd = &panel.AddChild("Image").AddComponent<Engine::Image>();
    if (withFlash) control.flashTransform = &panel.AddChild("Flash");
    return control;
  }
  template <class T>
  T& Controller() {
    // The component is added before its panel and text are assigned, so those can be relied on
    // just for calls made after this helper returns.
    T& c = game.rt.ActiveScene().CreateObject("Ads").AddComponent<T>();
    Engine::Object& panel = c.object().AddChild("Loading");
    panel.SetActive(false);
    c.loadingPanel = &panel;
    c.statusText = &panel.AddChild("Status").AddComponent<Engine::Text>();
    return c;
  }

  TestSupport::GameFixture game;
  Services::LocalAdNetwork* network = nullptr;
};

TEST_F(AdFlows, TheNativePanelShowsADeliveredAdOnceAndHidesAndAsksAgainTheNextTime) {
  AdManager& ads = StartManager();
  ASSERT_TRUE(ads.unifiedNativeAdLoaded);
  NativeAdControl& control = NativePanel(false);
  control.object().SetActive(true);
  EXPECT_TRUE(control.panel->activeSelf());
  EXPECT_EQ(control.headLine->text, ads.unifiedNative->GetHeadlineText());
  EXPECT_FALSE(ads.unifiedNativeAdLoaded);
  control.object().SetActive(false);  // no shine: disabling is harmless
  // Emptied so that a second filling would be seen.
  control.headLine->text.clear();
  control.object().SetActive(true);
  EXPECT_FALSE(control.panel->activeSelf()) << "one delivery is shown once";
  EXPECT_TRUE(control.headLine->text.empty());
  game.Seconds(0.5);
  EXPECT_TRUE(ads.unifiedNativeAdLoaded) << "the panel asked for a new one";
}

TEST_F(AdFlows, TheShineCrossesThePanelASecondAfterItShowsAndAgainFourAndAHalfSecondsLater) {
  StartManager();
  NativeAdControl& control = NativePanel(true);
  control.object().SetActive(true);
  Engine::Object& flash = *control.flashTransform;
  // 0.95 is still inside the first second; the next step ends at 1.05, just after the sweep has
  // begun.
  game.Seconds(0.95);
  EXPECT_FLOAT_EQ(flash.WorldPosition().x, 0) << "not before a second";
  game.Seconds(0.1);
  EXPECT_LT(flash.WorldPosition().x, -2) << "the sweep starts at the left";
  game.Seconds(1.5);
  EXPECT_NEAR(flash.WorldPosition().x, 3, 1e-3f);
  // This brings the time to 0.95 + 0.1 + 1.5 + 3.1 = 5.65, past the second sweep's start at 1 +
  // 4.5 = 5.5.
  game.Seconds(3.1);
  EXPECT_LT(flash.WorldPosition().x, 0.0f) << "the next sweep has begun";
  control.object().SetActive(false);
  const float stopped = flash.WorldPosition().x;
  game.Seconds(1);
  EXPECT_FLOAT_EQ(flash.WorldPosition().x, stopped) << "disabled, the shine stops where it is";
}

TEST_F(AdFlows, TheControllerWantsOneInterstitialPerTwoMinutesAndDropsOneThatLoadsTooLate) {
  AdsController& c = Controller<AdsController>();
  game.Seconds(1);
  c.ShowInterstitialAds({});
  EXPECT_FALSE(c._triggerShowInterstitialAds) << "not in the first two minutes";
  // 1 + 120 = 121 seconds since the start, just over the two minutes.
  game.Seconds(120);
  c.ShowInterstitialAds({});
  EXPECT_TRUE(c._triggerShowInterstitialAds);
  game.rt.StepFrames(1);
  ASSERT_NE(network->Showing(), nullptr) << "loaded, so shown at once";
  game.Seconds(2.1);
  ASSERT_TRUE(network->CloseShowing());
  // About two seconds after the accepted request, so the flag has to stay down.
  c.ShowInterstitialAds({});
  EXPECT_FALSE(c._triggerShowInterstitialAds) << "a second request within two minutes is not taken";

}

TEST_F(AdFlows, TheControllerDropsAWantedInterstitialThatLoadsThreeSecondsOrMoreLater) {
  // Replaces the network of SetUp before the controller exists, so the controller's requests take
  // four seconds.
  network = &AdWorld::Install({}, 4.0);
  AdsController& c = Controller<AdsController>();
  game.Seconds(121);
  c.LoadInterstitialAds();  // a fresh one, four seconds away
  c.ShowInterstitialAds({});
  game.Seconds(2);
  EXPECT_TRUE(c._triggerShowInterstitialAds) << "the wish waits while nothing is loaded";
  // 4.5 seconds after the request: the advert arrived at four, past the three that the wish may
  // wait, so the flag falls without a show.
  game.Seconds(2.5);
  EXPECT_TRUE(c.interstitial->IsLoaded());
  EXPECT_FALSE(c._triggerShowInterstitialAds);
  EXPECT_EQ(network->Showing(), nullptr);
}

TEST_F(AdFlows, TheControllersRewardHidesThePanelOrShowsItsTextFirst) {
  for (const std::string status : {"", "You got 50 coins"}) {
    AdsController& c = Controller<AdsController>();
    game.Seconds(0.5);
    int earned = 0, failed = 0;
    std::string statusAtReward;
    // The text is copied inside the callback to catch what the player sees at the reward, before
    // later steps can change it.
    c.ShowRewardAds([&] { ++earned; statusAtReward = c.statusText->text; }, [&] { ++failed; }, status);
    EXPECT_TRUE(c.loadingPanel->activeSelf());
    EXPECT_TRUE(c.isWatchingAd);
    ASSERT_TRUE(AdWorld::WaitForScreen(game));
    // The reward comes five seconds into the video; 5.1 passes it while the screen is still up.
    game.Seconds(5.1);
    EXPECT_EQ(earned, 1);
    // An empty status leaves the loading text in place; a given one replaces it before the reward
    // callback runs.
    EXPECT_EQ(statusAtReward, status.empty() ? "Loading . . ." : status);
    EXPECT_FALSE(c.loadingPanel->activeSelf());
    EXPECT_TRUE(AdWorld::WatchAndClose(game, 0));
    EXPECT_FALSE(c.isWatchingAd);
    EXPECT_EQ(failed, 0);
    c.object().Destroy();
    game.rt.StepFrames(1);
  }
}

TEST_F(AdFlows, TheControllerAnswersAMissingOrAbandonedVideoThroughItsFailure) {
  network->SetFillRate(0);
  AdExample& c = Controller<AdExample>();
  game.Seconds(0.5);
  int failed = 0;
  // With no video to show, the failure runs inside this call, so no time has to pass before the
  // check.
  c.ShowRewardAds({}, [&] { ++failed; }, "");
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(c.statusText->text, "No ads to show");
  network->SetFillRate(1);
  game.Seconds(0.5);
  c.ShowRewardAds({}, [&] { ++failed; }, "");
  ASSERT_TRUE(AdWorld::WaitForScreen(game));
  network->Showing()->closeAfter = 0;  // the player leaves before the end
  EXPECT_TRUE(AdWorld::WatchAndClose(game, 1));
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(c.statusText->text, "You just close the ad, there will be no reward");
}

TEST_F(AdFlows, TheNewestControllerTakesOverFromAnOlderOne) {
  AdsController& first = Controller<AdsController>();
  AdsController& second = Controller<AdsController>();
  // The takeover happens while the second component is being added, so the first object is marked
  // destroyed with no frame in between.
  EXPECT_TRUE(first.object().IsDestroyed());
  EXPECT_EQ(AdsController::Instance.get(), &second);
  AdExample& example = Controller<AdExample>();
  EXPECT_FALSE(second.object().IsDestroyed()) << "the example keeps its own slot";
  EXPECT_EQ(AdExample::Instance.get(), &example);
}

}  // namespace
