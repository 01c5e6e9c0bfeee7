/*
 * Checks how the local adverts' settings are read from JSON, then plays adverts through their
 * whole life inside a game fixture. Time passes only when a test calls Seconds or StepFrames, so
 * latencies and countdowns can be checked just before and just after they end. A network is
 * installed first, then an advert is created, given its callbacks, loaded, waited for and shown.
 * The callbacks append to a list, so the tests check the order of the notices as well as their
 * number. The installed network is shared state, which is why each test installs its own.
 */
#include "services/ads/local_ad_network.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/ui/input.h"
#include "services/ads/ad_screen.h"
#include "services/ads/local_ad_settings.h"
#include "tests/support/ad_world.h"

namespace {
using Services::AdFormat;
using Services::LocalAdSettings;
using TestSupport::AdWorld;

TEST(LocalAdSettings, ReadsEachFormatAndKeepsTheDefaultForABadValueWithALogLine) {
  // The log is shared between tests, and the count of complaints at the end would include lines
  // left by an earlier one.
  Engine::Log::Clear();
  const LocalAdSettings s = LocalAdSettings::Parse(R"({"ads":{"seed":9,
      "rewarded":{"fillRate":0.25,"latency":3,"showFailureRate":0.5},
      "interstitial":{"fillRate":7,"latency":"soon"},
      "androidUnits":{"banner":"b-unit"},"houseAds":[{"mode":"BLAST","headline":"H","callToAction":"Go"}]}})",
                                                   "test");
  EXPECT_EQ(s.seed, 9u);
  EXPECT_DOUBLE_EQ(s.Format(AdFormat::Rewarded).fillRate, 0.25);
  EXPECT_DOUBLE_EQ(s.Format(AdFormat::Rewarded).latency, 3);
  EXPECT_DOUBLE_EQ(s.Format(AdFormat::Rewarded).showFailureRate, 0.5);
  // The interstitial section has two bad values, a rate of 7 and a latency that is text. Each
  // falls back to its default of 1 by itself, without spoiling the rest of the document.
  EXPECT_DOUBLE_EQ(s.Format(AdFormat::Interstitial).fillRate, 1) << "7 is no rate";
  EXPECT_DOUBLE_EQ(s.Format(AdFormat::Interstitial).latency, 1);
  EXPECT_EQ(s.androidUnits.at(AdFormat::Banner), "b-unit");
  ASSERT_EQ(s.houseAds.size(), 1u);
  EXPECT_EQ(s.houseAds[0].mode, "BLAST");
  int complaints = 0;
  // Each comparison adds 0 or 1, so this counts the lines that name the section: one for each bad
  // value.
  for (const std::string& line : Engine::Log::Lines()) complaints += line.find("ads.interstitial") != std::string::npos;
  EXPECT_EQ(complaints, 2);
}

TEST(LocalAdSettings, ABrokenDocumentGivesTheDefaultsAndAHouseAdvert) {
  // The texts go wrong at ever deeper levels: nothing at all, a root that is no object, ads that
  // is no object, and houseAds that is no list.
  for (const char* text : {"", "[1,2]", R"({"ads":3})", R"({"ads":{"houseAds":"none"}})"}) {
    const LocalAdSettings s = LocalAdSettings::Parse(text, "test");
    EXPECT_FALSE(s.houseAds.empty()) << text;
    EXPECT_DOUBLE_EQ(s.Format(AdFormat::Banner).fillRate, 1) << text;
  }
}

TEST(LocalAdNetwork, ALoadAnswersOnlyAfterItsLatencyAndThroughTheDispatcher) {
  TestSupport::GameFixture game;
  game.Load("Empty");
  Services::LocalAdNetwork& network = AdWorld::Install({}, 0.5);
  auto ad = network.CreateInterstitial("unit");
  int loaded = 0;
  ad->OnAdLoaded = [&] { ++loaded; };
  ad->LoadAd({});
  EXPECT_EQ(loaded, 0) << "never inside the call";
  // The latency is 0.5 seconds: 0.45 is still too early, and the 0.1 that follows brings the total
  // to 0.55.
  game.Seconds(0.45);
  EXPECT_EQ(loaded, 0);
  game.Seconds(0.1);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(ad->IsLoaded());
  // Nothing is left in the queue, so no second answer is waiting for a later frame.
  EXPECT_EQ(Engine::MainThreadDispatcher::Pending(), 0u);
}

// Which of twenty loads fill, for a seed and a fill rate.
std::vector<bool> Fills(TestSupport::GameFixture& game, std::uint32_t seed, double rate) {
  // Installing a new network with the seed starts its random choices afresh, which is what makes
  // two calls with the same arguments comparable.
  Services::LocalAdNetwork& network = AdWorld::Install({{AdFormat::Rewarded, rate}}, 0.1, seed);
  std::vector<std::shared_ptr<Services::RewardedAd>> ads;
  for (int i = 0; i < 20; ++i) {
    ads.push_back(network.CreateRewarded("unit"));
    ads.back()->LoadAd({});
  }
  // Three times the latency of 0.1, so every load has been answered and an advert that is not
  // loaded now was not filled.
  game.Seconds(0.3);
  std::vector<bool> filled;
  for (auto& ad : ads) filled.push_back(ad->IsLoaded());
  return filled;
}

TEST(LocalAdNetwork, FillsByItsRateAndRepeatsForASeed) {
  TestSupport::GameFixture game;
  game.Load("Empty");
  const auto half = Fills(game, 5, 0.5);
  EXPECT_EQ(Fills(game, 5, 0.5), half);
  const long filled = std::count(half.begin(), half.end(), true);
  // The bounds are wide, 4 to 16 of 20, because a rate of 0.5 promises no exact number. Only the
  // rates 0 and 1 below allow an exact count.
  EXPECT_GT(filled, 3);
  EXPECT_LT(filled, 17);
  const auto none = Fills(game, 5, 0), all = Fills(game, 5, 1);
  EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);
  EXPECT_EQ(std::count(all.begin(), all.end(), true), 20);
}

TEST(LocalAdNetwork, AVideoGrantsAfterItsCountdownAndClosesOnlyThen) {
  TestSupport::GameFixture game;
  game.Load("Empty");
  Services::LocalAdNetwork& network = AdWorld::Install({}, 0.1);
  auto video = network.CreateRewarded("unit");
  std::vector<std::string> notices;
  video->OnAdOpening = [&] { notices.push_back("opening"); };
  video->OnUserEarnedReward = [&](const Services::Reward& r) { notices.push_back("reward " + r.type); };
  video->OnAdClosed = [&] { notices.push_back("closed"); };
  video->LoadAd({});
  game.Seconds(0.2);
  video->Show();
  EXPECT_FALSE(video->IsLoaded()) << "a shown video is spent";
  // Just short of the five-second countdown: no reward yet, and CloseShowing must refuse. The next
  // 0.2 seconds bring the total to 5.1.
  game.Seconds(4.9);
  EXPECT_EQ(notices, (std::vector<std::string>{"opening"}));
  EXPECT_FALSE(network.CloseShowing());
  game.Seconds(0.2);
  EXPECT_EQ(notices, (std::vector<std::string>{"opening", "reward coins"}));
  EXPECT_TRUE(network.CloseShowing());
  // The closed notice is expected only after further frames have run, not inside CloseShowing
  // itself.
  game.rt.StepFrames(2);
  EXPECT_EQ(notices, (std::vector<std::string>{"opening", "reward coins", "closed"}));
  EXPECT_EQ(network.Showing(), nullptr);
  EXPECT_EQ(network.RewardsGranted(), 1);
}

TEST(LocalAdNetwork, AFailedShowAnswersAndAnInterstitialThatCannotShowStillCloses) {
  TestSupport::GameFixture game;
  game.Load("Empty");
  Services::LocalAdSettings settings = LocalAdSettings::Parse("{}", "test");
  // Both formats fill, answer after 0.1 seconds and then fail every time they are shown.
  for (auto f : {AdFormat::Interstitial, AdFormat::Rewarded}) settings.formats[f] = {1, 0.1, 1};
  Services::AdNetwork::Install(std::make_unique<Services::LocalAdNetwork>(settings));
  Services::AdNetwork& network = Services::AdNetwork::Current();
  auto video = network.CreateRewarded("v");
  auto inter = network.CreateInterstitial("i");
  std::vector<std::string> notices;
  video->OnAdFailedToShow = [&](const std::string&) { notices.push_back("video failed to show"); };
  inter->OnAdClosed = [&] { notices.push_back("interstitial closed"); };
  video->LoadAd({});
  inter->LoadAd({});
  game.Seconds(0.2);
  video->Show();
  inter->Show();
  game.rt.StepFrames(2);
  // The two formats report the same failure differently: the video says that it failed, while the
  // interstitial sends its closed notice, so a game waiting for that notice can go on.
  EXPECT_EQ(notices, (std::vector<std::string>{"video failed to show", "interstitial closed"}));
  EXPECT_EQ(Services::LocalAdNetwork::Installed()->Showing(), nullptr);
}

// The key is down for one frame and up for the next, so that a second call counts as a new press.
// Each call therefore also moves the game on by two frames.
void PressBack(TestSupport::GameFixture& game) {
  Engine::Input::SetKey("escape", true);
  game.rt.StepFrames(1);
  Engine::Input::SetKey("escape", false);
  game.rt.StepFrames(1);
}

TEST(LocalAdNetwork, TheBackKeyClosesAFullScreenAdvertOnlyOnceItsCloseButtonIsOffered) {
  // The first press comes well before the close button and the second just after it: 1 and 2.1
  // seconds for an interstitial, 4 and 5.1 for a video.
  struct Case {
    AdFormat format;
    double firstPress;  // seconds up: no close button yet
    double closable;    // seconds up by which the close button is offered
  } cases[] = {{AdFormat::Interstitial, 1, 2.1}, {AdFormat::Rewarded, 4, 5.1}};
  for (const Case& c : cases) {
    TestSupport::GameFixture game;
    game.Load("Empty");
    Services::LocalAdNetwork& network = AdWorld::Install({}, 0.1);
    std::vector<std::string> notices;
    std::shared_ptr<Services::InterstitialAd> inter;
    std::shared_ptr<Services::RewardedAd> video;
    if (c.format == AdFormat::Interstitial) {
      inter = network.CreateInterstitial("i");
      inter->OnAdClosed = [&] { notices.push_back("closed"); };
      inter->LoadAd({});
    } else {
      video = network.CreateRewarded("v");
      video->OnAdClosed = [&] { notices.push_back("closed"); };
      video->LoadAd({});
    }
    game.Seconds(0.2);
    // Only the pointer for the format under test is set, so exactly one advert is shown in each
    // round.
    if (inter) inter->Show();
    if (video) video->Show();
    game.Seconds(c.firstPress);
    PressBack(game);
    ASSERT_NE(network.Showing(), nullptr) << AdFormatName(c.format) << ": the back key does nothing before";
    // Waits only for the remainder, 1.1 seconds in both cases, since the time before the first
    // press already counts.
    game.Seconds(c.closable - c.firstPress);
    PressBack(game);
    game.rt.StepFrames(1);
    EXPECT_EQ(network.Showing(), nullptr) << AdFormatName(c.format);
    // Exactly one notice, so the early press neither closed the advert nor left a close behind to
    // be reported later.
    EXPECT_EQ(notices, (std::vector<std::string>{"closed"})) << AdFormatName(c.format);
  }
}

}  // namespace
