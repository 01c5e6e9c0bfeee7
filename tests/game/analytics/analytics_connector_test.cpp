// The tracking operations: the events they send, in order, and the counters they keep.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "game/analytics/analytics_connector.h"
#include "game/analytics/global_internet.h"
#include "services/analytics/local_analytics.h"

namespace Project::Game {
namespace {
using Json = nlohmann::json;
using C = AnalyticsConnector;
using Services::DependencyStatus;

// With no delay on the dependency check a test need not wait in real time, but the answer still
// has to be delivered, which is why the tests call Settle before they read what was sent.
Services::AnalyticsSettings Immediate() {
  Services::AnalyticsSettings s;
  s.checkMilliseconds = 0;
  return s;
}

// An event as [name, [[parameter, value], ...]]: short to write in a table, exact in order and kind.
Json Compact(const std::vector<Services::AnalyticsEvent>& events) {
  // Parameters become an array of pairs and not an object, because one event may carry the same
  // name twice: a spend sends gold_spend for the amount and again for the total, and an object
  // would keep only one of them.
  Json out = Json::array();
  for (const auto& e : events) {
    Json params = Json::array();
    // The visit writes each value in its own JSON type, so the text "0" of an advert's result does
    // not compare equal to a number 0.
    for (const auto& p : e.parameters) std::visit([&](const auto& v) { params.push_back(Json::array({p.name, v})); }, p.value);
    out.push_back(Json::array({e.name, params}));
  }
  return out;
}

// Puts a store and a local analytics service of its own behind the process-wide current pointers,
// which is where the operations find them. Tests use Run when the operations may settle together,
// or Track and Settle by hand when the moment matters.
class ConnectorTest : public ::testing::Test {
 protected:
  // Callbacks left on the main-thread queue by an earlier test are drained before the new store
  // and service are installed, so they cannot write into them. The log is cleared because one test
  // compares all of its lines.
  void SetUp() override {
    Engine::Log::SetEchoToStderr(false);
    Engine::Log::Clear();
    Engine::MainThreadDispatcher::Drain();
    Engine::Prefs::SetCurrent(&prefs);
    Services::AnalyticsService::SetCurrent(&service);
    Fresh();
  }
  // A fresh install: an empty store, nothing published, online.
  void Fresh() {
    // Closing and reopening the in-memory store drops every key, so counters start from their
    // defaults again. A table that runs many rows in one test relies on this between rows.
    prefs.Close();
    prefs.Open(":memory:");
    Engine::Application::SetOnlineOverride(true);
    GlobalInternet::score() = 0;
    GlobalInternet::rewardAdResult() = 0;
    GlobalInternet::rename() = false;
    // Collection is switched off so that finding it on after a run proves that the run itself
    // enabled it. Events left over from the row before are thrown away next.
    service.SetAnalyticsCollectionEnabled(false);
    service.TakeSent();
  }
  // The queue is drained while the store and the service are still installed, since a waiting
  // callback may use them. The pointers are then cleared because both objects are members of the
  // fixture and die with it; the online override is lifted for the same reason, as it would
  // outlive the test.
  void TearDown() override {
    Engine::MainThreadDispatcher::Drain();
    Services::AnalyticsService::SetCurrent(nullptr);
    Engine::Prefs::SetCurrent(nullptr);
    Engine::Application::SetOnlineOverride(std::nullopt);
    Engine::Log::SetEchoToStderr(true);
  }
  // Starts the operations as the screens do, lets their checks answer, returns what was sent.
  Json Run(const std::vector<C::Operation>& operations) {
    // Every operation is started before any check is settled, so a list with several entries also
    // tests that they keep their order while waiting together.
    for (C::Operation op : operations) C::Track(op);
    service.Settle(5);
    return Compact(service.TakeSent().events);
  }

  Engine::Prefs prefs;
  Services::LocalAnalytics service{Immediate(), ""};
};

// Each row is a small story on a fresh install: prepare the store, run the operations, compare the
// events exactly, then read the counters back. Counters build up within a row but not across rows:
// sound on and off from a stored total_reset of 7 report 8 and 9, and a rescue of 100 on top of a
// stored spend of 12 reports 112.
TEST_F(ConnectorTest, EachOperationSendsItsEventAndKeepsItsCounter) {
  Engine::Prefs& p = prefs;
  const struct {
    const char* what;
    // Runs after Fresh, which would otherwise wipe the values it stores.
    std::function<void()> setUp;
    std::vector<C::Operation> operations;
    const char* sent;
    // An empty object means that the row checks no stored value, not that the store must be empty.
    Json storedAfter;  // {key: value} read back afterwards
  } cases[] = {
      {"pause, resume, restart on a fresh install", [] {},
       {&C::Tracking_PauseGame, &C::Tracking_ResumeGame, &C::Tracking_Reset},
       R"([["BUTTON_TRACKING",[["name_button","pause"],["used_count",1],["avatar",0],["total_reset",1],["status",""]]],
           ["BUTTON_TRACKING",[["name_button","resume"],["used_count",1],["avatar",0],["total_reset",2],["status",""]]],
           ["BUTTON_TRACKING",[["name_button","reset"],["used_count",1],["avatar",0],["total_reset",3],["status",""]]]])",
       {{"total_reset", 3}}},
      {"sound on and off, with an avatar and earlier buttons", [&] { p.SetInt("avatarID", 4); p.SetInt("total_reset", 7); },
       {&C::Tracking_SoundOn, &C::Tracking_SoundOff},
       R"([["BUTTON_TRACKING",[["name_button","sound"],["used_count",1],["avatar",4],["total_reset",8],["status","True"]]],
           ["BUTTON_TRACKING",[["name_button","sound"],["used_count",1],["avatar",4],["total_reset",9],["status","False"]]]])",
       {{"total_reset", 9}}},
      {"home, leaderboard and avatar count with the other buttons", [] {},
       {&C::Tracking_Home, &C::Tracking_Leaderboard, &C::Tracking_Avatar},
       R"([["BUTTON_TRACKING",[["name_button","home"],["used_count",1],["avatar",0],["total_reset",1],["status",""]]],
           ["BUTTON_TRACKING",[["name_button","Leaderboard"],["used_count",1],["avatar",0],["total_reset",2],["status",""]]],
           ["BUTTON_TRACKING",[["name_button","avatar"],["used_count",1],["avatar",0],["total_reset",3],["status",""]]]])",
       {{"total_reset", 3}}},
      {"the rotate prop spends 10: the amount, then the total, both named gold_spend",
       [&] { p.SetString("Props_type", "props_rotate"); p.SetInt("total_gold_spend", 5); },
       {&C::Tracking_Spend_Currency},
       R"([["BUTTON_TRACKING",[["Props_type","props_rotate"],["gold_spend",10],["gold_spend",15],["status",""]]]])",
       {{"total_gold_spend", 15}}},
      {"the shape-change prop spends 12", [&] { p.SetString("Props_type", "bomb"); },
       {&C::Tracking_Spend_Currency},
       R"([["BUTTON_TRACKING",[["Props_type","bomb"],["gold_spend",12],["gold_spend",12],["status",""]]]])",
       {{"total_gold_spend", 12}}},
      {"the coin rescue spends 100 with the last prop, and reports its no-move count unchanged",
       [&] { p.SetString("Props_type", "bomb"); p.SetInt("total_gold_spend", 12); p.SetInt("total_of_no_move", 2); },
       {&C::Tracking_Rescue_Spend_Currency, &C::Tracking_No_MoveCoin},
       R"([["BUTTON_TRACKING",[["Props_type","bomb"],["gold_spend",100],["gold_spend",112],["status",""]]],
           ["NO_MOVE",[["no_move_type","coin"],["total_of_no_move",2],["status",""]]]])",
       {{"total_gold_spend", 112}, {"total_of_no_move", 2}}},
      {"the rescue carried out counts one more", [&] { p.SetInt("total_of_no_move", 2); },
       {&C::Tracking_No_MoveReWard},
       R"([["NO_MOVE",[["no_move_type","reward"],["total_of_no_move",3],["status",""]]]])",
       {{"total_of_no_move", 3}}},
      {"an erase", [&] { p.SetInt("total_block_removed", 4); },
       {&C::Tracking_Removed_Block},
       R"([["BUTTON_TRACKING",[["number_of_block",1],["total_block_removed",5],["status",""]]]])",
       {{"total_block_removed", 5}}},
      {"the gold chest earns 50 and empties the reward type",
       [&] { p.SetString("reward_type", "gold_chest"); p.SetInt("gold_earn", 0); },
       {&C::Tracking_Earn_Currency},
       R"([["BUTTON_TRACKING",[["reward_type","gold_chest"],["gold_earn",50],["total_gold_earned",50],["status",""]]]])",
       {{"reward_type", ""}, {"total_gold_earned", 50}}},
      {"start and level start with the published score", [] { GlobalInternet::score() = 1234; },
       {&C::Tracking_StartGame, &C::Tracking_LevelStart},
       R"([["START_GAME",[["screen_name","main_menu"]]],
           ["level_start",[["best_score",1234],["screen_name","play_screen"]]]])",
       Json::object()},
      {"a level end whose rank is already stored sends no achievement",
       [&] { GlobalInternet::score() = 24000; p.SetString("rank_name", "Novice"); p.SetInt("total_level_completed", 2); },
       {&C::Tracking_LevelEnd},
       R"([["level_completed",[["highest_score",24000],["total_level_completed",3]]]])",
       {{"total_level_completed", 3}}},
      {"a level end with another rank sends the stored rank name afterwards",
       [&] { GlobalInternet::score() = 30000; p.SetString("rank_name", "Novice"); },
       {&C::Tracking_LevelEnd},
       R"([["level_completed",[["highest_score",30000],["total_level_completed",1]]],
           ["unlock_achievement",[["rank_name","Novice"]]]])",
       {{"total_level_completed", 1}, {"rank_name", "Novice"}}},
      {"adverts after a closed video, offline", [&] { p.SetString("ads_id", "ad-7"); GlobalInternet::rewardAdResult() = 1; Engine::Application::SetOnlineOverride(false); },
       {&C::Tracking_BannerAd, &C::Tracking_IntersAd, &C::Tracking_RewardAd},
       R"([["AD_STATUS",[["action_name","banner_ads"],["status_ad_position","bottom"],["status_ad_id","ad-7"],["result","0"],["status_internet","0"]]],
           ["AD_STATUS",[["action_name","inters_ads"],["status_ad_position","all_screen"],["status_ad_id","ad-7"],["result","0"],["status_internet","0"]]],
           ["AD_STATUS",[["action_name","reward_ads"],["status_ad_position","all_screen"],["status_ad_id","ad-7"],["result","0"],["status_internet","0"]]]])",
       Json::object()},
      {"an advert before any video, online", [] {},
       {&C::Tracking_BannerAd},
       R"([["AD_STATUS",[["action_name","banner_ads"],["status_ad_position","bottom"],["status_ad_id",""],["result","1"],["status_internet","1"]]]])",
       Json::object()},
      {"a rename", [] {},
       {&C::Tracking_Rename},
       R"([["EVT_RENAME",[["name","False"]]]])",
       Json::object()},
  };
  for (const auto& c : cases) {
    // Must come before setUp, and also undoes what a row left outside the store, such as the
    // offline override and the closed-video result of the advert row.
    Fresh();
    c.setUp();
    // Comparing parsed JSON makes the line breaks and spaces of the table's text irrelevant, while
    // the order of events and parameters still counts.
    EXPECT_EQ(Run(c.operations), Json::parse(c.sent)) << c.what;
    for (const auto& [key, value] : c.storedAfter.items()) {
      // The defaults are values that no row expects, so a key that was never written fails the
      // row: a total_reset expected to be 3 would read -1.
      if (value.is_string()) EXPECT_EQ(prefs.GetString(key, "(absent)"), value.get<std::string>()) << c.what << ": " << key;
      else EXPECT_EQ(prefs.GetInt(key, -1), value.get<int>()) << c.what << ": " << key;
    }
    EXPECT_TRUE(service.CollectionEnabled()) << c.what;
  }
}

// Guards the rule that a report takes its values when Track is called, not when the check answers.
// For a rotate followed by a shape change, reading late would name bomb in both events; the
// expected amounts are 10 and 12, and the totals 10 and 22, so the second report already counts
// the first one's spend.
TEST_F(ConnectorTest, EachReportCarriesTheValuesOfItsMomentWhenSeveralFallInOneCheck) {
  // Two actions, each changing what the next reads, before the first check answers.
  const struct {
    const char* what;
    // These call Track directly because Run would settle the first report before the second action
    // changes the values.
    std::function<void()> first, second;  // each sets its values, then starts its report
    const char* sent;
  } cases[] = {
      {"a rotate, then a shape change",
       [&] { prefs.SetString("Props_type", "props_rotate"); C::Track(&C::Tracking_Spend_Currency); },
       [&] { prefs.SetString("Props_type", "bomb"); C::Track(&C::Tracking_Spend_Currency); },
       R"([["BUTTON_TRACKING",[["Props_type","props_rotate"],["gold_spend",10],["gold_spend",10],["status",""]]],
           ["BUTTON_TRACKING",[["Props_type","bomb"],["gold_spend",12],["gold_spend",22],["status",""]]]])"},
      {"a shape change, then a rotate",
       [&] { prefs.SetString("Props_type", "bomb"); C::Track(&C::Tracking_Spend_Currency); },
       [&] { prefs.SetString("Props_type", "props_rotate"); C::Track(&C::Tracking_Spend_Currency); },
       R"([["BUTTON_TRACKING",[["Props_type","bomb"],["gold_spend",12],["gold_spend",12],["status",""]]],
           ["BUTTON_TRACKING",[["Props_type","props_rotate"],["gold_spend",10],["gold_spend",22],["status",""]]]])"},
      {"a level start, then a new score",
       [&] { GlobalInternet::score() = 120; C::Track(&C::Tracking_LevelStart); },
       [&] { GlobalInternet::score() = 4500; C::Track(&C::Tracking_LevelStart); },
       R"([["level_start",[["best_score",120],["screen_name","play_screen"]]],
           ["level_start",[["best_score",4500],["screen_name","play_screen"]]]])"},
      {"a button, then an avatar change",
       [&] { prefs.SetInt("avatarID", 2); C::Track(&C::Tracking_PauseGame); },
       [&] { prefs.SetInt("avatarID", 9); C::Track(&C::Tracking_ResumeGame); },
       R"([["BUTTON_TRACKING",[["name_button","pause"],["used_count",1],["avatar",2],["total_reset",1],["status",""]]],
           ["BUTTON_TRACKING",[["name_button","resume"],["used_count",1],["avatar",9],["total_reset",2],["status",""]]]])"},
      {"an advert online, then offline after a closed video",
       [&] { C::Track(&C::Tracking_BannerAd); },
       [&] { GlobalInternet::rewardAdResult() = 1; Engine::Application::SetOnlineOverride(false); C::Track(&C::Tracking_BannerAd); },
       R"([["AD_STATUS",[["action_name","banner_ads"],["status_ad_position","bottom"],["status_ad_id",""],["result","1"],["status_internet","1"]]],
           ["AD_STATUS",[["action_name","banner_ads"],["status_ad_position","bottom"],["status_ad_id",""],["result","0"],["status_internet","0"]]]])"},
  };
  for (const auto& c : cases) {
    Fresh();
    c.first();
    // No Settle may come between the two actions: both reports have to be waiting when the values
    // change, or the test would pass without testing anything.
    c.second();
    service.Settle(5);
    EXPECT_EQ(Compact(service.TakeSent().events), Json::parse(c.sent)) << c.what;
  }
}

// The chest's report uses up the stored reward type, so the second earn depends on the first and
// there is no Fresh between them. It falls back to gold_earn, which was never set and reads 0, and
// the total stays at 50.
TEST_F(ConnectorTest, AnEarnAfterTheChestsReportHasNoRewardTypeAndEarnsGoldEarn) {
  prefs.SetString("reward_type", "gold_chest");
  EXPECT_EQ(Run({&C::Tracking_Earn_Currency}),
            Json::parse(R"([["BUTTON_TRACKING",[["reward_type","gold_chest"],["gold_earn",50],["total_gold_earned",50],["status",""]]]])"));
  EXPECT_EQ(Run({&C::Tracking_Earn_Currency}),
            Json::parse(R"([["BUTTON_TRACKING",[["reward_type",""],["gold_earn",0],["total_gold_earned",50],["status",""]]]])"));
}

TEST_F(ConnectorTest, WhileTheServiceIsUnavailableNothingIsSentAndNoCounterMoves) {
  // The change needs no undoing, as gtest builds a new fixture, and with it a new service, for
  // each test.
  service.SetAvailable(false);
  // These values give the operations something to change if one went ahead: a rotate would add 10
  // to the spend, the chest 50 to the earnings, and a button would move total_reset from 5 to 6.
  prefs.SetString("Props_type", "props_rotate");
  prefs.SetString("reward_type", "gold_chest");
  prefs.SetInt("total_reset", 5);
  GlobalInternet::score() = 300000;
  // The list is kept by hand, so a new operation is covered here only once it is added. Its length
  // also sets the number of log lines expected at the end.
  const std::vector<C::Operation> every = {
      &C::Tracking_StartGame, &C::Tracking_LevelStart, &C::Tracking_LevelEnd, &C::Tracking_Unlock_Achievement,
      &C::Tracking_ResumeGame, &C::Tracking_PauseGame, &C::Tracking_Reset, &C::Tracking_Home,
      &C::Tracking_Leaderboard, &C::Tracking_Avatar, &C::Tracking_SoundOn, &C::Tracking_SoundOff,
      &C::Tracking_Spend_Currency, &C::Tracking_Rescue_Spend_Currency, &C::Tracking_No_MoveCoin,
      &C::Tracking_No_MoveReWard, &C::Tracking_Removed_Block, &C::Tracking_Earn_Currency, &C::Tracking_BannerAd,
      &C::Tracking_IntersAd, &C::Tracking_RewardAd, &C::Tracking_Rename};
  // The whole store is compared instead of chosen keys, so a write to a key that this test does
  // not name is caught too.
  const auto before = prefs.All();
  EXPECT_EQ(Run(every), Json::array());
  const auto after = prefs.All();
  // An ASSERT, because the loop below indexes both snapshots by the size of the first.
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(after[i].key, before[i].key);
    EXPECT_EQ(after[i].intValue, before[i].intValue) << before[i].key;
    EXPECT_EQ(after[i].textValue, before[i].textValue) << before[i].key;
  }
  EXPECT_FALSE(service.CollectionEnabled());
  const std::vector<std::string> lines = Engine::Log::Lines();
  // Each of the 22 operations logs exactly one error and nothing else logs at all; an extra line
  // from any source fails the comparison.
  EXPECT_EQ(lines, std::vector<std::string>(every.size(), "error: Dependency error: UnavailableOther"));
}

// The lower bound of a rank belongs to it: 23999 is still Beginner and 24000 is Novice. After
// 30000 the ranks here change every 30000 points up to 270000, and the last row, near the top of a
// 32-bit int, shows that the highest rank has no upper end. It needs no store or service, so it
// runs without the fixture.
TEST(AnalyticsRanks, TheLevelEndRankOfAScore) {
  const struct {
    int score;
    const char* rank;
  } cases[] = {{0, "Beginner"},          {23999, "Beginner"},        {24000, "Novice"},       {29999, "Novice"},
               {30000, "Rookie"},        {60000, "Amateur"},         {90000, "Semi-Pro"},     {120000, "Professional"},
               {150000, "World Class"},  {180000, "Legend"},         {210000, "Champion"},    {240000, "Grand Champion"},
               {269999, "Grand Champion"}, {270000, "Supreme Champion"}, {2000000000, "Supreme Champion"}};
  for (const auto& c : cases) EXPECT_EQ(AnalyticsConnector::RankNameForScore(c.score), c.rank) << c.score;
}

}  // namespace
}  // namespace Project::Game
