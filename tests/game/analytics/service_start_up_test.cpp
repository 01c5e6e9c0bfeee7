// The outside services' start-up: the analytics counters, the first dependency check, push messages,
// and the attribution and social reports on start and on coming back from a pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "game/analytics/attribution_controller.h"
#include "game/analytics/cloud_services_initializer.h"
#include "game/analytics/social_sdk_init.h"
#include "services/attribution/attribution_service.h"
#include "services/messaging/push_messaging.h"
#include "services/social/social_sdk.h"
#include "tests/support/game_fixture.h"

namespace Project::Game {
namespace {

// The text flag picks the getter used to read the key back and the value expected from it: an
// empty text when true, 0 when false.
struct Key {
  const char* key;
  bool text;
};
// Every key the start-up creates, text or number, all starting empty or 0.
const Key kCreated[] = {{"total_reset", false},       {"total_replay", false},      {"total_gold_spend", false},
                        {"total_of_no_move", false},  {"total_gold_earned", false}, {"total_block_removed", false},
                        {"reward_type", true},        {"gold_earn", false},         {"achievement", true},
                        {"total_level_completed", false}, {"rank_name", true}};

class StartUpTest : public ::testing::Test {
 protected:
  // The services here are shared by the whole process, so connection counts, activations and
  // subscribers left by an earlier test would shift the exact counts expected below. The log is
  // emptied for the same reason, as Logged counts matching lines over the whole log.
  void SetUp() override {
    Engine::Log::SetEchoToStderr(false);
    Engine::Log::Clear();
    Services::AttributionService::GetInstance("").ResetCount();
    Services::SocialSdk::Instance().Reset();
    Services::PushMessaging::Instance().Reset();
  }
  // Runs while the game member still exists, since gtest destroys the fixture after TearDown.
  // Echoing is a process-wide switch and has to be turned back on for the tests that follow.
  void TearDown() override {
    Services::PushMessaging::Instance().Reset();
    Services::SocialSdk::Instance().Reset();
    Engine::Log::SetEchoToStderr(true);
  }
  // The menu scene with its services started and their first answers in.
  void StartMenu() {
    // A failed ASSERT here leaves this helper but not the test that called it, so the caller still
    // runs on without a menu.
    ASSERT_TRUE(game.Load("Main Menu"));
    game.rt.StepFrames(2);
    game.analytics.Settle(5);
  }
  // Counts exact matches of the whole line, level prefix included; a line with anything added to
  // it is not counted.
  static int Logged(const std::string& line) {
    int n = 0;
    for (const std::string& l : Engine::Log::Lines()) n += l == line ? 1 : 0;
    return n;
  }
  TestSupport::GameFixture game;
};

TEST_F(StartUpTest, AFirstStartCreatesEveryCounterEmptyAndNoAdvertIdentifier) {
  CloudServicesInitializer::CreateMissingKeys();
  // The defaults passed to the getters differ from the expected values, so a fallback cannot pass
  // for a key that was really created.
  for (const Key& k : kCreated) {
    ASSERT_TRUE(game.prefs.HasKey(k.key)) << k.key;
    if (k.text) EXPECT_EQ(game.prefs.GetString(k.key, "(number)"), "") << k.key;
    else EXPECT_EQ(game.prefs.GetInt(k.key, -1), 0) << k.key;
  }
  EXPECT_FALSE(game.prefs.HasKey("ads_id"));
  EXPECT_FALSE(game.prefs.HasKey("Props_type")) << "written by the props only";
}

// Seeds four keys and leaves the others out, so one call shows both halves of the rule: a present
// counter keeps its value (5 stays 5) and an absent one is created as 0. The advert identifier is
// the exception, emptied although it was present.
TEST_F(StartUpTest, ALaterStartKeepsTheCountersAndEmptiesTheAdvertIdentifier) {
  game.prefs.SetInt("total_reset", 5);
  game.prefs.SetString("reward_type", "gold_chest");
  game.prefs.SetString("rank_name", "Legend");
  game.prefs.SetString("ads_id", "ad-42");
  CloudServicesInitializer::CreateMissingKeys();
  EXPECT_EQ(game.prefs.GetInt("total_reset", -1), 5);
  EXPECT_EQ(game.prefs.GetString("reward_type", ""), "gold_chest");
  EXPECT_EQ(game.prefs.GetString("rank_name", ""), "Legend");
  EXPECT_EQ(game.prefs.GetInt("total_gold_spend", -1), 0) << "a missing one is still created";
  // Emptied is not the same as deleted: the key has to remain, so its presence is checked before
  // its text.
  ASSERT_TRUE(game.prefs.HasKey("ads_id"));
  EXPECT_EQ(game.prefs.GetString("ads_id", "(absent)"), "");
}

TEST_F(StartUpTest, TheMenuRunsTheFirstCheckAndKeepsItsAnswer) {
  for (const bool available : {true, false}) {
    TestSupport::GameFixture fresh;
    fresh.analytics.SetAvailable(available);
    // The app is static and outlives the fixture. Without this reset the round with the service
    // unavailable would still find the app of the available round, and has_value would be true.
    CloudServicesInitializer::app().reset();
    Engine::Log::Clear();
    ASSERT_TRUE(fresh.Load("Main Menu"));
    fresh.rt.StepFrames(2);
    fresh.analytics.Settle(5);
    // The counters are expected in both rounds, so their creation does not depend on the answer of
    // the dependency check.
    EXPECT_TRUE(fresh.prefs.HasKey("total_reset")) << available;
    EXPECT_EQ(CloudServicesInitializer::DependencyStatus(),
              available ? Services::DependencyStatus::Available : Services::DependencyStatus::UnavailableOther);
    EXPECT_EQ(CloudServicesInitializer::app().has_value(), available);
    EXPECT_EQ(Logged("info: app name:[DEFAULT]"), available ? 1 : 0);
    EXPECT_EQ(Logged("error: Could not resolve all cloud service dependencies: UnavailableOther"), available ? 0 : 1);
  }
}

TEST_F(StartUpTest, ComingBackFromAPauseReportsAgainButGoingIntoOneDoesNot) {
  StartMenu();
  Services::AttributionService& attribution = Services::AttributionService::GetInstance("local-attribution");
  Services::SocialSdk& social = Services::SocialSdk::Instance();
  EXPECT_EQ(attribution.ConnectCount(), 1);
  EXPECT_TRUE(attribution.HasKey()) << "the key of settings.json";
  EXPECT_TRUE(social.IsInitialized());
  EXPECT_EQ(social.ActivateCount(), 1) << "activated once initialised";
  game.rt.BroadcastPause(true);
  // Work queued for the main thread has to run before the counts are read; otherwise an unchanged
  // count could just mean that a call is still waiting.
  Engine::MainThreadDispatcher::Drain();
  EXPECT_EQ(attribution.ConnectCount(), 1);
  EXPECT_EQ(social.ActivateCount(), 1);
  game.rt.BroadcastPause(false);
  Engine::MainThreadDispatcher::Drain();
  // Both counts go 1 after the start, 1 after the pause begins and 2 after it ends.
  EXPECT_EQ(attribution.ConnectCount(), 2);
  EXPECT_EQ(social.ActivateCount(), 2);
  // The social start-up is kept: the game scene brings a copy that gives way, and no second activation.
  ASSERT_TRUE(game.Load("MainScene"));
  game.rt.StepFrames(2);
  EXPECT_EQ(social.ActivateCount(), 2);
  EXPECT_EQ(game.rt.FindObjectsOfType<SocialSdkInit>().size(), 1u);
}

TEST_F(StartUpTest, ASecondAttributionControllerRemovesItself) {
  StartMenu();
  Engine::Object& extra = game.rt.ActiveScene().CreateObject("Extra");
  extra.AddComponent<AttributionController>();
  // Checked before any frame has run, so the second controller must give way while it is being
  // added. The frame after it gives a late connection the chance to show up as a count of 2.
  EXPECT_TRUE(extra.IsDestroyed());
  game.rt.StepFrames(1);
  EXPECT_EQ(Services::AttributionService::GetInstance("local-attribution").ConnectCount(), 1);
}

TEST_F(StartUpTest, PushNoticesAreLoggedWithoutTheToken) {
  StartMenu();
  Services::PushMessaging& push = Services::PushMessaging::Instance();
  const std::string token = push.Token();
  // The search below needs a token of real length: an empty one would be found in every line, and
  // a very short one could turn up by chance.
  ASSERT_GE(token.size(), 32u);
  EXPECT_EQ(Logged("info: Received Registration Token"), 1);
  push.Deliver({"news-desk", {{"title", "Winter theme"}}});
  Engine::MainThreadDispatcher::Drain();
  EXPECT_EQ(Logged("info: Received a new message from: news-desk"), 1);
  for (const std::string& line : Engine::Log::Lines()) EXPECT_EQ(line.find(token), std::string::npos) << line;
  // The listener goes with its scene.
  ASSERT_TRUE(game.Load("MainScene"));
  game.rt.StepFrames(1);
  EXPECT_EQ(push.Subscribers(), 0u);
}

}  // namespace
}  // namespace Project::Game
