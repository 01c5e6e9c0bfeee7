/*
 * Drives the advert manager against a local ad network whose fill rates, load time and show
 * failures each test chooses. A test starts a manager in an empty scene, steps time past the
 * loads, asks for an advert through the static calls, then checks which callbacks ran and in what
 * order, the log lines, the panel's cover and the network's report. The waits rest on a few times:
 * a load takes 0.25 s unless set otherwise, a failed one is retried 2.5 s later, the cover stands
 * for 1 s, an interstitial can be closed after 2 s, and a video has granted its reward by 5.1 s.
 */
#include "game/ads/ad_manager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/ad_network_init.h"
#include "game/ads/ads_panel.h"
#include "services/ads/ad_screen.h"
#include "tests/support/ad_world.h"

namespace {
using namespace Project::Game;
using Services::AdFormat;
using TestSupport::AdWorld;
using Calls = std::vector<std::string>;

// The fixture's pointers are set by Start and stand for the latest call only. A test that starts
// more than once destroys its manager and steps a frame in between.
class AdManagerTest : public ::testing::Test {
 protected:
  // A manager started in an empty scene, with a panel whose cover is a plain object.
  void Start(const std::map<AdFormat, double>& fill, double latency = 0.25) {
    // The network goes in before the manager exists, so the requests of the manager's first frame
    // reach it. A format left out of fill gets its advert: Start({}) fills everything, while
    // {Rewarded, 0} fails just the videos.
    network = &AdWorld::Install(fill, latency);
    game.Load("Empty");
    Engine::Scene& scene = game.rt.ActiveScene();
    manager = &scene.CreateObject("AdManager").AddComponent<AdManager>();
    // The units are set after AddComponent but before the first frame below, since that frame
    // sends the requests that carry them. No native unit is set, which the ad unit test relies on.
    manager->Android_InterstitialAd_ID = "unit-interstitial";
    manager->Android_RewardedAd_ID = "unit-rewarded";
    Engine::Object& holder = scene.CreateObject("Panel");
    panel = &holder.AddComponent<AdsPanel>();
    Engine::Object& cover = holder.AddChild("Cover");
    // The cover starts switched off, so a cover found on later was put there by a show.
    cover.SetActive(false);
    panel->adsPanel = &cover;
    // Cleared before the first frame, so the counts of Logged take in the manager's first requests
    // but nothing from loading the scene.
    Engine::Log::Clear();
    game.rt.StepFrames(1);  // the manager's first frame asks for the four formats
  }
  static int Logged(const std::string& text) {
    int n = 0;
    // Counts lines, not occurrences: a line that holds the text twice still adds one.
    for (const std::string& line : Engine::Log::Lines()) n += line.find(text) != std::string::npos;
    return n;
  }
  // Counts requests still under way in the network's own report, so it tells whether the manager
  // asked for another advert without relying on the manager's flags.
  int Loading(AdFormat format) const {
    int n = 0;
    const nlohmann::json report = network->Report();
    for (const auto& ad : report["ads"])
      n += ad["format"] == Services::AdFormatName(format) && ad["status"] == "loading";
    return n;
  }
  // Each callback writes its own word, so one comparison of the list checks which ran, how often
  // and in what order. The lambdas hold calls by reference: the list must outlive every moment at
  // which the manager may still run them.
  void ShowVideo(Calls& calls) {
    AdManager::ShowRewardedAd(
        panel, [&calls] { calls.push_back("succeeded"); }, [&calls] { calls.push_back("failed"); },
        [&calls] { calls.push_back("show"); }, [&calls] { calls.push_back("closed"); },
        [&calls] { calls.push_back("not ready"); });
  }

  TestSupport::GameFixture game;
  Services::LocalAdNetwork* network = nullptr;
  AdManager* manager = nullptr;
  AdsPanel* panel = nullptr;
};

TEST_F(AdManagerTest, AnInterstitialNotReadyFinishesAtOnceSwitchesTheCoverOffAndLoadsAgain) {
  Start({{AdFormat::Interstitial, 0}});
  panel->SetCover(true);
  int finished = 0;
  AdManager::ShowInterstitialAd(panel, [&] { ++finished; });
  EXPECT_EQ(finished, 1) << "before the call returns";
  EXPECT_FALSE(panel->CoverOn());
  EXPECT_EQ(Logged("[AdManager] Interstitial is not ready yet"), 1);
  EXPECT_EQ(Loading(AdFormat::Interstitial), 1);
  // Long enough for the new load to fail and be retried, as 0.25 + 2.5 + 0.25 = 3 s, so a callback
  // kept by mistake would have raised the count to 2.
  game.Seconds(5);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(network->Showing(), nullptr);
}

TEST_F(AdManagerTest, ALoadedInterstitialShowsASecondAfterTheCoverAndFinishesOnlyWhenClosed) {
  Start({});
  game.Seconds(0.5);
  ASSERT_TRUE(manager->interstitialAd->IsLoaded());
  int finished = 0;
  AdManager::ShowInterstitialAd(panel, [&] { ++finished; });
  EXPECT_TRUE(panel->CoverOn());
  game.Seconds(0.9);
  EXPECT_EQ(network->Showing(), nullptr) << "the cover stands for a second first";
  // 0.9 s have passed already, so waiting up to 0.3 s more reaches 1.2 s, just over the cover's
  // second.
  ASSERT_TRUE(AdWorld::WaitForScreen(game, 0.3));
  EXPECT_FALSE(network->CloseShowing()) << "no close button in the first two seconds";
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(AdWorld::WatchAndClose(game, 2.1));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(panel->CoverOn());
  EXPECT_EQ(Logged("[AdManager] HandleInterstitialAdOpened event received"), 1);
  EXPECT_EQ(Logged("[AdManager] HandleInterstitialAdClosed event received"), 1);
  EXPECT_EQ(Loading(AdFormat::Interstitial), 1) << "a new one is asked for";
  game.Seconds(3);
  EXPECT_EQ(finished, 1);
}

TEST_F(AdManagerTest, AVideoNotReadyAnswersAtOnceThroughTheFailureAndTheNewLoadAnswersNothingMore) {
  // Whether the new load then fails or fills, the caller has had its one answer: a button waiting for
  // a video that loads later would otherwise never be offered again.
  for (const double refill : {0.0, 1.0}) {
    Start({{AdFormat::Rewarded, 0}});
    game.Seconds(0.5);  // the first load has failed
    network->SetFillRate(refill);
    Engine::Log::Clear();
    Calls calls;
    ShowVideo(calls);
    EXPECT_EQ(calls, (Calls{"not ready", "failed"})) << "refill " << refill;
    EXPECT_EQ(Logged("[AdManager] Rewarded ad is not ready yet"), 1);
    EXPECT_FALSE(panel->CoverOn());
    game.Seconds(6);  // the new load fails and is retried, or fills
    EXPECT_EQ(calls, (Calls{"not ready", "failed"})) << "refill " << refill;
    // Shows that the silence above was tested in both outcomes: with refill 1 a video did load,
    // with refill 0 none did, and the caller heard of neither.
    EXPECT_EQ(manager->rewardedAd->IsLoaded(), refill > 0);
    EXPECT_EQ(network->Showing(), nullptr);
    // A second manager removes itself while the first stands, so this one goes before the next
    // round starts. The frame step lets the destruction take effect.
    manager->object().Destroy();
    game.rt.StepFrames(1);
  }
}

TEST_F(AdManagerTest, AVideoClosedBeforeItsRewardRunsOnlyTheClose) {
  Start({});
  game.Seconds(0.5);
  Calls calls;
  ShowVideo(calls);
  ASSERT_TRUE(AdWorld::WaitForScreen(game, 1.2));
  EXPECT_EQ(calls, (Calls{"show"}));
  EXPECT_FALSE(network->CloseShowing()) << "a video may not be closed while it runs";
  // The player's way out before the end: the screen goes without its reward.
  network->Showing()->closeAfter = 0;
  // Two seconds are well short of the video's reward, so this close comes before it.
  EXPECT_TRUE(AdWorld::WatchAndClose(game, 2));
  EXPECT_EQ(calls, (Calls{"show", "closed"}));
  EXPECT_TRUE(AdManager::OnRewardedAdSucceeded()) << "the success stays in its slot until the next show";
  EXPECT_EQ(network->RewardsGranted(), 0);
}

TEST_F(AdManagerTest, AWatchedVideoRunsSuccessThenCloseEachOnce) {
  Start({});
  game.Seconds(0.5);
  Calls calls;
  ShowVideo(calls);
  ASSERT_TRUE(AdWorld::WaitForScreen(game, 1.2));
  game.Seconds(5.1);
  EXPECT_EQ(calls, (Calls{"show", "succeeded"})) << "at the reward, while the video is still up";
  // The cover is already down at the reward, not only at the close.
  EXPECT_FALSE(panel->CoverOn());
  EXPECT_TRUE(AdWorld::WatchAndClose(game, 0.5));
  EXPECT_EQ(calls, (Calls{"show", "succeeded", "closed"}));
  EXPECT_EQ(Logged("[AdManager] HandleRewardedAdRewarded event received for 1 coins"), 1);
  game.Seconds(3);
  EXPECT_EQ(calls, (Calls{"show", "succeeded", "closed"}));
  EXPECT_TRUE(manager->rewardAdLoaded);
}

TEST_F(AdManagerTest, AfterAWatchedVideoAFailedReloadRunsThatShowsFailureOnce) {
  Start({});
  game.Seconds(0.5);
  Calls calls;
  ShowVideo(calls);
  ASSERT_TRUE(AdWorld::WaitForScreen(game, 1.2));
  // Set once the video is on screen: earlier, it could have hit the load this test needs to
  // succeed.
  network->SetFillRate(0);  // the reloads after this video find nothing
  game.Seconds(5.1);
  // The reward's reload fails after 0.25 s and the close comes 0.5 s on, which is why "failed"
  // stands before "closed" in the list below.
  EXPECT_TRUE(AdWorld::WatchAndClose(game, 0.5));
  game.Seconds(8);  // several failed reloads
  // The reload the reward asked for fails while the player still looks at the video.
  EXPECT_EQ(calls, (Calls{"show", "succeeded", "failed", "closed"}));
}

TEST_F(AdManagerTest, AVideoThatCannotBeShownTakesItsCoverDownAnswersOnceAndAsksForANewOne) {
  // The network may refuse the show, or the loaded video may be replaced by a new request while the
  // cover stands: either way no video comes.
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "replaced under the cover" : "the show fails");
    // The 2 s load time matters to the replaced round: a request made as the cover goes up is
    // still loading when the cover's second ends, so there is no video to show. With 0.25 s the
    // replacement would be ready in time.
    Start({}, 2.0);
    game.Seconds(2.1);
    ASSERT_TRUE(manager->rewardedAd->IsLoaded());
    if (!replaced) network->SetShowFailureRate(1);
    Calls calls;
    ShowVideo(calls);
    EXPECT_TRUE(panel->CoverOn());
    if (replaced) manager->RequestRewardedAd();
    game.Seconds(1.2);
    EXPECT_FALSE(panel->CoverOn());
    EXPECT_FALSE(AdManager::FullScreenAdUp());
    EXPECT_FALSE(Engine::Time::held(AdManager::kAdvertHold));
    EXPECT_EQ(network->Showing(), nullptr);
    // Only the refused show gets as far as "show"; a video replaced under the cover fails before
    // that step.
    EXPECT_EQ(calls, replaced ? Calls{"failed"} : (Calls{"show", "failed"}));
    EXPECT_EQ(Logged("HandleRewardedAdFailedToShow event received"), 1);
    // At 1.2 s the replacement, asked for at 0 s, still has 0.8 s to load, and the failed show has
    // asked for one more: two in all.
    EXPECT_EQ(Loading(AdFormat::Rewarded), replaced ? 2 : 1) << "a new video is on its way (beside the replacement)";
    game.Seconds(6);
    EXPECT_EQ(calls.size(), replaced ? 1u : 2u) << "answered once";
    // The next offer has its video.
    network->SetShowFailureRate(0);
    Calls next;
    ShowVideo(next);
    EXPECT_TRUE(AdWorld::WaitForScreen(game, 1.2));
    // Destroyed with an advert on screen and game time held, so the check below covers a manager
    // that goes in the middle of a show.
    manager->object().Destroy();
    game.rt.StepFrames(1);
    EXPECT_FALSE(Engine::Time::held(AdManager::kAdvertHold)) << "a manager that goes lets the game run";
  }
}

TEST_F(AdManagerTest, GameTimeStandsStillFromTheCoverUntilTheAdvertHasGone) {
  for (const bool video : {false, true}) {
    SCOPED_TRACE(video ? "rewarded video" : "interstitial");
    Start({});
    game.Seconds(0.5);
    Calls calls;
    // Taken before the show, so the equality below also covers the cover's second, not just the
    // time the advert is on screen.
    const double before = Engine::Time::time();
    if (video)
      ShowVideo(calls);
    else
      AdManager::ShowInterstitialAd(panel, [&calls] { calls.push_back("finished"); });
    EXPECT_TRUE(AdManager::FullScreenAdUp());
    ASSERT_TRUE(AdWorld::WaitForScreen(game, 1.2)) << "the cover's second passes in real time";
    game.Seconds(video ? 5.1 : 2.1);  // a video has granted by now and is still up
    EXPECT_TRUE(AdManager::FullScreenAdUp());
    EXPECT_DOUBLE_EQ(Engine::Time::time(), before);
    // No further watching is needed: the 2.1 s or 5.1 s above are already past the point where
    // each format may be closed.
    EXPECT_TRUE(AdWorld::WatchAndClose(game, 0));
    EXPECT_FALSE(AdManager::FullScreenAdUp());
    EXPECT_EQ(calls.back(), video ? "closed" : "finished");
    game.Seconds(1);
    // The tolerance leaves room for whole frames, as the second is stepped in frames. A hold left
    // behind would give 0 here.
    EXPECT_NEAR(Engine::Time::time() - before, 1, 0.05);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1);
    manager->object().Destroy();
    game.rt.StepFrames(1);
  }
}

TEST_F(AdManagerTest, WhileAnAdvertIsUpAnotherIsNotShownAndItsCallerIsAnsweredAtOnce) {
  Start({});
  game.Seconds(0.5);
  Calls calls;
  AdManager::ShowInterstitialAd(panel, [&calls] { calls.push_back("first finished"); });
  game.Seconds(0.5);  // still on the cover
  AdManager::ShowInterstitialAd(panel, [&calls] { calls.push_back("second finished"); });
  AdManager::ShowRewardedAd(
      panel, [&calls] { calls.push_back("video succeeded"); }, [&calls] { calls.push_back("video failed"); }, {},
      [&calls] { calls.push_back("video closed"); }, [&calls] { calls.push_back("video not ready"); });
  // Both refusals are answered inside their own calls, without a frame step, and the first
  // advert's callback is not among them.
  EXPECT_EQ(calls, (Calls{"second finished", "video not ready", "video failed"}));
  ASSERT_TRUE(AdWorld::WaitForScreen(game, 1));
  EXPECT_TRUE(AdWorld::WatchAndClose(game, 2.1));
  EXPECT_EQ(calls.back(), "first finished") << "the advert on screen kept its callback";
  EXPECT_FALSE(AdManager::FullScreenAdUp());
}

TEST_F(AdManagerTest, ALoadRetryThatComesDueWhileAnInterstitialIsUpLeavesItOnScreenToClose) {
  Start({{AdFormat::Interstitial, 0}});
  game.Seconds(1);  // the first load failed at 0.25 s: its retry is due at 2.75 s
  network->SetFillRate(1);
  int finished = 0;
  AdManager::ShowInterstitialAd(panel, [&] { ++finished; });  // not ready: a new one is asked for
  EXPECT_EQ(finished, 1);
  // The second request, made at 1 s, has loaded by 1.25 s, so at 1.3 s there is an advert to show
  // while the first failure's retry is still waiting for 2.75 s.
  game.Seconds(0.3);
  ASSERT_TRUE(manager->interstitialAd->IsLoaded());
  AdManager::ShowInterstitialAd(panel, [&] { ++finished; });
  ASSERT_TRUE(AdWorld::WaitForScreen(game, 1.2));
  // The advert came up at about 2.3 s, so this reaches about 3.8 s, past the retry at 2.75 s. With
  // the 0.5 s below it has also stood for the 2 s it needs before it can be closed.
  game.Seconds(1.5);  // the retry's time has come and gone
  int showing = 0;
  const nlohmann::json report = network->Report();
  for (const auto& ad : report["ads"]) showing += ad["format"] == "interstitial" && ad["status"] == "showing";
  EXPECT_EQ(showing, 1) << "the advert on screen was not destroyed under the player";
  EXPECT_TRUE(AdWorld::WatchAndClose(game, 0.5));
  EXPECT_EQ(finished, 2) << "the advert's close was heard";
  EXPECT_FALSE(AdManager::FullScreenAdUp());
  EXPECT_FALSE(panel->CoverOn());
  EXPECT_EQ(Loading(AdFormat::Interstitial), 1);
}

TEST_F(AdManagerTest, AFailedVideoLoadMarksTheVideoReadyAgainTwoAndAHalfSecondsLater) {
  Start({{AdFormat::Rewarded, 0}});
  game.Seconds(0.4);
  EXPECT_FALSE(manager->rewardAdLoaded);
  // Now at 2.9 s: the load failed at 0.25 s, so the flag returns at 2.75 s, while a load begun
  // then could not end before 3 s.
  game.Seconds(2.5);
  EXPECT_TRUE(manager->rewardAdLoaded) << "before the new video has loaded";
  EXPECT_FALSE(manager->rewardedAd->IsLoaded());
}

TEST_F(AdManagerTest, AFailedInterstitialLoadBeforeAnyShowIsRetried) {
  Start({{AdFormat::Interstitial, 0}});
  // No show has given the manager a panel yet, so its failure handling has to work without one.
  EXPECT_FALSE(manager->adsPanel);
  game.Seconds(0.4);
  EXPECT_EQ(Logged("HandleInterstitialAdFailedToLoad event received with message: No fill"), 1);
  // Now at 3.2 s: the failures fall at 0.25 s and 3 s, and a third would come only at 5.75 s,
  // hence exactly two.
  game.Seconds(2.5 + 0.3);  // the retry and its own load time
  EXPECT_EQ(Logged("HandleInterstitialAdFailedToLoad event received with message: No fill"), 2);
}

TEST_F(AdManagerTest, ASecondManagerAndASecondInitialiserRemoveThemselves) {
  Start({});
  game.Seconds(1);  // the manager's own initialisation is done
  Engine::Object& later = game.rt.ActiveScene().CreateObject("LaterAdManager");
  later.AddComponent<AdManager>();
  EXPECT_TRUE(later.IsDestroyed());
  EXPECT_EQ(AdManager::instance.get(), manager);
  Engine::Object& first = game.rt.ActiveScene().CreateObject("AdNetworkInit");
  AdNetworkInit& init = first.AddComponent<AdNetworkInit>();
  Engine::Object& second = game.rt.ActiveScene().CreateObject("AdNetworkInit2");
  second.AddComponent<AdNetworkInit>();
  EXPECT_TRUE(second.IsDestroyed());
  EXPECT_FALSE(first.IsDestroyed());
  EXPECT_EQ(AdNetworkInit::Instance.get(), &init);
  // Drops what the manager logged for its own start, so the counts below belong to the
  // initialisers alone.
  Engine::Log::Clear();
  game.Seconds(1);
  EXPECT_EQ(Logged("Adapter: LocalHouseAds is initialized."), 1) << "only the first initialiser starts";
  EXPECT_EQ(Logged("Request load ad native"), 0) << "the initialiser asks for no adverts";
}

TEST_F(AdManagerTest, TheBannerShowsOnlyWhenAManagerHasOne) {
  game.Load("Empty");
  int shown = 0;
  // There is no manager yet: the static call must do nothing, and leave the callback unrun.
  AdManager::ShowBannerAd([&] { ++shown; });
  EXPECT_EQ(shown, 0);
  Start({});
  game.Seconds(0.5);
  AdManager::ShowBannerAd([&] { ++shown; });
  EXPECT_EQ(shown, 1);
  game.rt.StepFrames(1);
  // The index takes the banner to be the first advert in the report.
  EXPECT_EQ(network->Report()["ads"][0]["visible"], true);
}

TEST_F(AdManagerTest, TheNativeAdFillsItsPanelOnceWithTheCallToActionInUpperCase) {
  Start({});
  game.Seconds(0.5);
  ASSERT_TRUE(manager->unifiedNativeAdLoaded);
  Engine::Object& panelObject = game.rt.ActiveScene().CreateObject("Native");
  auto& choice = panelObject.AddChild("Choice").AddComponent<Engine::Image>();
  auto& icon = panelObject.AddChild("Icon").AddComponent<Engine::Image>();
  auto& image = panelObject.AddChild("Image").AddComponent<Engine::Image>();
  auto& headline = panelObject.AddChild("Headline").AddComponent<Engine::Text>();
  auto& advertiser = panelObject.AddChild("Advertiser").AddComponent<Engine::Text>();
  auto& action = panelObject.AddChild("Action").AddComponent<Engine::Text>();
  AdManager::RetriveNativeAd(&choice, &icon, &image, &headline, &advertiser, &action);
  // The flag is used up by the fill, so the same native advert is not offered to a panel again.
  EXPECT_FALSE(manager->unifiedNativeAdLoaded);
  const auto& ad = *manager->unifiedNative;
  EXPECT_EQ(headline.text, ad.GetHeadlineText());
  EXPECT_EQ(advertiser.text, ad.GetAdvertiserText());
  const std::string delivered = ad.GetCallToActionText();
  // Guards the test itself: a text delivered in capitals would match below even if nothing had
  // been converted.
  ASSERT_NE(delivered.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << "delivered in mixed case";
  std::string upper = delivered;
  // The cast to unsigned char is needed because std::toupper is undefined for negative values,
  // which a plain char can hold.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(action.text, upper);
}

}  // namespace

namespace {
TEST_F(AdManagerTest, RequestsUseTheAdUnitsOfTheSettingsOrWithTestAdsTheNetworksTestUnits) {
  struct Restore {
    // The switch is static and would carry over into later tests, so a destructor resets it, even
    // when the test is left early.
    ~Restore() { AdManager::useTestAd() = false; }
  } restore;
  for (const bool test : {false, true}) {
    // Set before Start, whose first frame already sends the requests and so fixes their units.
    AdManager::useTestAd() = test;
    Start({});
    // Read right after that one frame: the report lists requests that are still loading, so no
    // wait is needed.
    const nlohmann::json report = network->Report();
    std::map<std::string, std::string> units;
    for (const auto& ad : report["ads"]) units[ad["format"]] = ad["unit"];
    EXPECT_EQ(units["interstitial"], test ? "test-interstitial" : "unit-interstitial");
    EXPECT_EQ(units["rewarded"], test ? "test-rewarded" : "unit-rewarded");
    EXPECT_EQ(units["native"], test ? "test-native" : "") << "no native unit is set in this test";
    manager->object().Destroy();
    game.rt.StepFrames(1);
  }
}
}  // namespace
