// The game's runtime and its context: the run's shared values live in one place behind the game's own
// names, and a runtime that is gone leaves them as a fresh run finds them.
#include "scenes/game_runtime.h"

#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/cloud_services_initializer.h"
#include "game/analytics/global_internet.h"
#include "game/foundation/game_context.h"
#include "game/screens/game_controller.h"

namespace Project::Game {
namespace {

// Sets every value of the run away from its start.
void DirtyEverything() {
  // Each value here must differ from the one ExpectFresh wants, or a reset that forgot it would
  // still pass. A value added to one function belongs in the other too.
  GameController::gameMode() = GameMode::CHALLENGE;
  GameController::modeChosenInMenu() = true;
  GameController::developmentShortcuts() = true;
  GlobalInternet::score() = 1234;
  GlobalInternet::rewardAdResult() = 1;
  GlobalInternet::rename() = true;
  AdManager::useTestAd() = true;
  // An empty lambda does nothing when called but still makes the callback test as set, which is
  // what a reset has to undo.
  AdManager::OnInterstitialAdFinished() = [] {};
  AdManager::OnRewardedAdSucceeded() = [] {};
  AdManager::OnRewardedAdFailed() = [] {};
  AdManager::OnRewardAdClosed() = [] {};
  CloudServicesInitializer::DependencyStatus() = Services::DependencyStatus::Available;
  CloudServicesInitializer::app() = "app";
}

// Shared by both tests; the text tells which of them a failure came from.
void ExpectFresh(const char* when) {
  EXPECT_EQ(GameController::gameMode(), GameMode::CLASSIC) << when;
  EXPECT_FALSE(GameController::modeChosenInMenu()) << when;
  EXPECT_FALSE(GameController::developmentShortcuts()) << when;
  EXPECT_EQ(GlobalInternet::score(), 0) << when;
  EXPECT_EQ(GlobalInternet::rewardAdResult(), 0) << when;
  EXPECT_FALSE(GlobalInternet::rename()) << when;
  EXPECT_FALSE(AdManager::useTestAd()) << when;
  EXPECT_FALSE(AdManager::OnInterstitialAdFinished()) << when;
  EXPECT_FALSE(AdManager::OnRewardedAdSucceeded()) << when;
  EXPECT_FALSE(AdManager::OnRewardedAdFailed()) << when;
  EXPECT_FALSE(AdManager::OnRewardAdClosed()) << when;
  // The starting status is an unavailable one, so a fresh run does not look as if the services
  // were ready.
  EXPECT_EQ(CloudServicesInitializer::DependencyStatus(), Services::DependencyStatus::UnavailableOther) << when;
  EXPECT_FALSE(CloudServicesInitializer::app().has_value()) << when;
}

// Values written through the accessors are read back from the context's fields, which shows that
// both reach the same storage.
TEST(GameContext, TheGamesNamesReachTheOneContextAndOneResetCleansThemAll) {
  DirtyEverything();
  EXPECT_EQ(GameContext::Current().gameMode, GameMode::CHALLENGE);
  EXPECT_EQ(GameContext::Current().score, 1234);
  EXPECT_TRUE(GameContext::Current().onRewardAdClosed);
  GameContext::Current().Reset();
  ExpectFresh("after Reset");
}

TEST(GameRuntime, BuildsTheGamesScenesAndLeavesTheContextCleanWhenGone) {
  // Kept in memory, so no file is left behind, and declared outside the block below so that it
  // outlives the runtime using it.
  Engine::Prefs store;
  store.Open(":memory:");
  Engine::Prefs::SetCurrent(&store);
  GameController::gameMode() = GameMode::TIMED;  // chosen before the runtime, as --mode does
  {
    Scenes::GameRuntime game(BP_SOURCE_DATA_DIR);
    EXPECT_EQ(GameController::gameMode(), GameMode::TIMED) << "a new runtime keeps the run's choice";
    EXPECT_TRUE(game.runtime().scenes().LoadSceneNow("Main Menu"));
    EXPECT_TRUE(GameController::Exists());
    // Done while the runtime is alive: the end of this block destroys it, and that has to clean up
    // all of these values.
    DirtyEverything();
  }
  ExpectFresh("after the runtime");
  // The shared pointer to the store is cleared before the local store goes, or later tests would
  // find it dangling.
  Engine::Prefs::SetCurrent(nullptr);
}

}  // namespace
}  // namespace Project::Game
