// The rewarded videos' reports: the coin popup's video publishes its outcome and sends the advert report
// 3 s after the reward; the shop's video sends the gold-chest earn report 3 s after the reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/prefs.h"
#include "game/ads/ad_manager.h"
#include "game/ads/rewarded_video_offers.h"
#include "game/analytics/global_internet.h"
#include "tests/support/ad_world.h"
#include "tests/support/play_world.h"

namespace Project::Game {
namespace {
using TestSupport::AdWorld;
using TestSupport::PlayWorld;

// The events sent so far as name and parameter texts ("AD_STATUS reward_ads all_screen  1 1").
std::vector<std::string> Sent(PlayWorld& w) {
  w.game.analytics.Settle(5);
  std::vector<std::string> out;
  for (const auto& e : w.game.analytics.TakeSent().events) {
    std::string line = e.name;
    for (const auto& p : e.parameters)
      line += " " + std::visit([](const auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return v;
        else return std::to_string(v);
      }, p.value);
    out.push_back(line);
  }
  return out;
}

class RewardedVideoReports : public ::testing::Test {
 protected:
  void SetUp() override {
    using Services::AdFormat;
    // Videos only, so no other advert reports in between.
    AdWorld::Install({{AdFormat::Banner, 0}, {AdFormat::Interstitial, 0}, {AdFormat::Native, 0}});
    AdManager::instance->RequestRewardedAd();
    GlobalInternet::rewardAdResult() = 0;
    w.game.Seconds(1.0);  // the videos have loaded
    Sent(w);              // the game start's own reports
  }
  PlayWorld w;
};

TEST_F(RewardedVideoReports, TheCoinPopupsVideoReportsThreeSecondsAfterItsRewardAndACloseIsRemembered) {
  GlobalInternet::rewardAdResult() = 1;  // an earlier video was closed
  RewardedVideoOffers::CoinPopupFreeCoins(nullptr);
  ASSERT_TRUE(AdWorld::WaitForScreen(w.game));
  w.game.Seconds(5.1);  // watched to its reward
  EXPECT_EQ(GlobalInternet::rewardAdResult(), 0);
  w.game.Seconds(2.8);
  EXPECT_TRUE(Sent(w).empty()) << "not before 3 s";
  w.game.Seconds(0.3);
  EXPECT_EQ(Sent(w), std::vector<std::string>{"AD_STATUS reward_ads all_screen  1 1"});
  EXPECT_TRUE(AdWorld::WatchAndClose(w.game, 0));
  EXPECT_EQ(GlobalInternet::rewardAdResult(), 1);
}

TEST_F(RewardedVideoReports, TheShopsVideoSendsTheGoldChestEarnReportAndEmptiesTheRewardType) {
  RewardedVideoOffers::ShopFreeCoins(nullptr);
  ASSERT_TRUE(AdWorld::WaitForScreen(w.game));
  w.game.Seconds(5.1 + 3.1);
  EXPECT_EQ(Sent(w), std::vector<std::string>{"BUTTON_TRACKING gold_chest 50 50 "});
  EXPECT_EQ(Engine::Prefs::Current().GetString("reward_type", "(absent)"), "");
  EXPECT_EQ(Engine::Prefs::Current().GetInt("total_gold_earned", 0), 50);
}

}  // namespace
}  // namespace Project::Game
