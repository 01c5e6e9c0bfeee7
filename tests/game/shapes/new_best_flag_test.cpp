// The "NEW BEST!" banner plays once per game: a game that beat the best and ended leaves the next game,
// however it is started, free to show it again; a resumed game keeps the flag it was saved with.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/automation/automation_driver.h"
#include "engine/platform/prefs.h"
#include "game/screens/stack_manager.h"
#include "scenes/scene_catalog.h"
#include "tests/support/play_world.h"

namespace {
using namespace Project::Game;
using Json = nlohmann::json;
using TestSupport::PlayWorld;

constexpr int kSingle = 0;
constexpr int kLongBar = 32;

// A board of isolated holes (two per row and per column), where only a single block fits and no line
// can be completed.
bool IsHole(int r, int c) { return c == (3 * r) % 10 || c == (3 * r + 5) % 10; }

void FillAllButTheHoles(PlayWorld& w) {
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      if (!IsHole(r, c)) w.Fill(r, c);
}

void DealTray(PlayWorld& w, const int (&ids)[3]) {
  BlockShapeSpawner& spawner = w.spawner();
  for (ShapeInfo* s : spawner.TrayShapes()) s->object().Destroy();
  w.game.rt.StepFrames(1);
  for (int slot = 0; slot < 3; ++slot)
    spawner.CreateShapeWithID(spawner.ShapeContainers[static_cast<std::size_t>(slot)].get(), ids[slot], slot);
  w.game.Seconds(0.4);
}

std::string Flag() { return Engine::Prefs::Current().GetString("newBestScore", ""); }

bool BannerShown(PlayWorld& w) { return w.score().newBestScore && w.score().newBestScore->activeSelf(); }

class NewBestFlag : public ::testing::Test {
 protected:
  NewBestFlag() { Scenes::RegisterAutomation(); }
  ~NewBestFlag() override { Engine::AutomationDriver::ResetRegistrations(); }
  Json Send(const Json& command) { return Json::parse(driver.Handle(command.dump())); }

  PlayWorld w{3};
  Engine::AutomationDriver driver{w.game.rt, nullptr};
};

TEST_F(NewBestFlag, EveryWayToANewGameLetsItsNewBestShowTheBanner) {
  struct Way {
    const char* name;
    Json command;
  } ways[] = {{"Home", {{"cmd", "click"}, {"object", "btn-home"}}},
              {"the back key", {{"cmd", "back"}}},
              {"Replay", {{"cmd", "click"}, {"object", "btn-replay"}}}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Engine::Prefs::Current().DeleteKey("BestScore_CLASSIC");
    Engine::Prefs::Current().DeleteKey("GameProgressCLASSIC");
    w.game.Load("MainScene");
    w.game.Seconds(1.0);
    // A game whose one move beats the best, after which nothing fits.
    FillAllButTheHoles(w);
    DealTray(w, {kSingle, kLongBar, kLongBar});
    ASSERT_EQ(w.Place(0, 0, 0)["placed"], true);
    EXPECT_TRUE(BannerShown(w));
    ASSERT_EQ(Flag(), "true");
    w.game.Seconds(4.0);
    ASSERT_EQ(StackManager::Checked().Names().back(), "GameOver");
    Send({{"cmd", "click"}, {"object", "btn-close"}});  // the record popup over the game-over screen
    w.game.Seconds(0.3);

    ASSERT_EQ(Send(way.command)["ok"], true);
    w.game.Seconds(1.0);
    ASSERT_EQ(StackManager::Checked().Names(), std::vector<std::string>{"GamePlay"});
    EXPECT_EQ(Flag(), "false");
    EXPECT_FALSE(w.score().newBestBool);
    DealTray(w, {kLongBar, kLongBar, kLongBar});
    ASSERT_EQ(w.Place(0, 0, 0)["placed"], true);  // 50 points beat the best of 10
    EXPECT_TRUE(BannerShown(w)) << "the new game's first new best";
  }
}

TEST_F(NewBestFlag, AResumedGameKeepsTheFlagItWasSavedWith) {
  FillAllButTheHoles(w);
  DealTray(w, {kSingle, kSingle, kSingle});
  ASSERT_EQ(w.Place(0, 0, 0)["placed"], true);  // the best is beaten and the game saved
  ASSERT_EQ(Flag(), "true");
  ASSERT_TRUE(Engine::Prefs::Current().HasKey("GameProgressCLASSIC"));

  w.game.Load("MainScene");  // the program is opened again
  w.game.Seconds(1.0);
  EXPECT_TRUE(w.score().newBestBool);
  EXPECT_EQ(Flag(), "true");
  ASSERT_EQ(w.Place(1, 1, 3)["placed"], true);  // 20 points beat the best of 10
  EXPECT_EQ(Engine::Prefs::Current().GetInt("BestScore_CLASSIC", 0), 20);
  EXPECT_FALSE(BannerShown(w)) << "the banner was shown in this game already";
}

}  // namespace
