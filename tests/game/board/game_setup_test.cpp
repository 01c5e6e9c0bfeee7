/*
 * Checks what a new game starts with: the clock and bombs of its mode, the tutorial step, the
 * advert and the stored flags that decide between them. Each scene test builds a GameFixture,
 * loads MainScene and then steps time. The set-up runs during those steps and not inside Load, so
 * a flag written to the prefs after Load is still seen by it. The game mode is shared state that
 * outlives a fixture, so a test that changes it has to put CLASSIC back. Adverts are observed
 * through log lines and analytics through the events sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite_library.h"
#include "game/board/board_art.h"
#include "game/board/game_info.h"
#include "game/board/game_play.h"
#include "game/board/game_progress_manager.h"
#include "game/coins/timer_controller.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/application_status.h"
#include "game/screens/game_controller.h"
#include "game/screens/game_state_report.h"
#include "game/shapes/timer.h"
#include "scenes/scene_catalog.h"
#include "tests/support/game_fixture.h"

namespace {
using namespace Project::Game;
using Json = nlohmann::json;

// Plays the games of a test in a mode, as the program's --mode option does.
struct ModeGuard {
  // Declare the guard before the fixture. The mode is then set when the scene loads, and since
  // locals are destroyed in reverse order, CLASSIC returns only after the game is gone.
  explicit ModeGuard(GameMode mode) {
    std::string problem;
    Scenes::SetStartMode(GameModeName(mode), problem);
  }
  ~ModeGuard() { GameController::gameMode() = GameMode::CLASSIC; }
};

// Counts lines, not occurrences: a line holding the text twice adds one. The whole log is
// searched, so a test that wants only its own lines clears the log first, as SetUp does.
int LoggedLinesWith(const std::string& text) {
  int n = 0;
  for (const std::string& line : Engine::Log::Lines()) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}

TEST(GameModes, WhichModesRunTheClockAndKeepBombs) {
  struct Case {
    GameMode mode;
    bool clock;
    bool bombs;
  } cases[] = {{GameMode::CLASSIC, false, false},
               {GameMode::TIMED, true, false},
               {GameMode::BLAST, false, true},
               {GameMode::ADVANCE, false, false},
               {GameMode::CHALLENGE, true, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameModeUsesClock(c.mode), c.clock) << GameModeName(c.mode);
    EXPECT_EQ(GameModeKeepsBombs(c.mode), c.bombs) << GameModeName(c.mode);

    // And in a started game: the clock is shown and runs in its modes only.
    ModeGuard guard(c.mode);
    TestSupport::GameFixture game;
    game.Load("MainScene");
    game.Seconds(0.5);
    const Timer& clock = *GamePlay::Checked().timeSlider;
    EXPECT_EQ(clock.object().activeSelf(), c.clock) << GameModeName(c.mode);
    EXPECT_EQ(clock.IsRunning(), c.clock) << GameModeName(c.mode);
    // Half a second of play is enough to bring a running clock under 60, while a mode without the
    // clock must still read 60 or more.
    EXPECT_EQ(clock.timeRemaining < 60.0f, c.clock) << GameModeName(c.mode);
    EXPECT_EQ(GameStateReport::State()["mode"], GameModeName(c.mode));
  }
}

TEST(GameModes, TheGameDescriptionOffersAllFiveModesInOrder) {
  TestSupport::GameFixture game;
  game.Load("MainScene");
  game.rt.StepFrames(1);
  const GameInfo& info = GameInfo::Checked();
  // Asserted rather than expected, because the loop below indexes this list by position and would
  // read past the end of a shorter one.
  ASSERT_EQ(info.gameModesInfo.size(), 5u);
  for (std::size_t i = 0; i < kAllGameModes.size(); ++i) {
    const GameModesInfo& entry = info.gameModesInfo[i];
    EXPECT_EQ(entry.gameMode, kAllGameModes[i]);
    EXPECT_EQ(entry.modeIndex, static_cast<int>(i));
    EXPECT_TRUE(entry.isActive) << entry.modeName;
    // Compares addresses: the lookup must hand out the list's own entry, not an equal one
    // elsewhere.
    EXPECT_EQ(info.Find(kAllGameModes[i]), &entry);
  }
}

TEST(GameModes, TheStartModeOptionTakesOnlyAModeName) {
  std::string problem;
  EXPECT_FALSE(Scenes::SetStartMode("HEXAGON", problem));
  EXPECT_EQ(problem, "no mode named 'HEXAGON'; the modes are CLASSIC, TIMED, BLAST, ADVANCE, CHALLENGE");
  EXPECT_FALSE(Scenes::SetStartMode("timed", problem)) << "names are the enumerators, as in the stored keys";
  // Neither refused name may have touched the mode.
  EXPECT_EQ(GameController::gameMode(), GameMode::CLASSIC);
  EXPECT_TRUE(Scenes::SetStartMode("BLAST", problem));
  EXPECT_EQ(GameController::gameMode(), GameMode::BLAST);
  // There is no guard here, so the mode is reset by hand; otherwise BLAST would carry over into
  // the tests that follow.
  GameController::gameMode() = GameMode::CLASSIC;
}

TEST(GameSetUp, TheTutorialIsForAPlayerWhoHasNotFinishedIt) {
  struct Case {
    const char* oldPlayer;  // null: never stored
    bool isPlayed;
  } cases[] = {{nullptr, false}, {"False", false}, {"True", true}};
  for (const Case& c : cases) {
    TestSupport::GameFixture fresh(1, TestSupport::Tutorials::Fresh);
    fresh.Load("MainScene");
    if (c.oldPlayer) fresh.prefs.SetString(PrefKeys::OldPlayer, c.oldPlayer);
    // Marks this as a later set-up, so the stored OldPlayer value is the only thing that differs
    // between the cases. Absent and "False" both lead to tutorial step 0, "True" to step 2.
    fresh.prefs.SetInt(PrefKeys::FirstTime, 1);
    // The bound of 60 frames keeps a screen that never opens from hanging the test.
    for (int frame = 0; frame < 60 && !GamePlay::FindExisting(); ++frame) fresh.rt.StepFrames(1);
    fresh.Seconds(0.5);
    const GamePlay& play = GamePlay::Checked();
    const char* name = c.oldPlayer ? c.oldPlayer : "absent";
    EXPECT_EQ(play.isPlayed, c.isPlayed) << name;
    EXPECT_EQ(play.stepTutorial, c.isPlayed ? 2 : 0) << name;
  }
}

// A scene whose set-up has not run yet: the test sets the stored flags first.
class SetUp : public ::testing::Test {
 protected:
  explicit SetUp(TestSupport::Tutorials tutorials = TestSupport::Tutorials::Seen) : game(1, tutorials) {
    // The log is shared by the tests of a run. Clearing it after the fixture is built and before
    // the load leaves only this scene's lines to count.
    Engine::Log::Clear();
    game.Load("MainScene");
  }
  void Start() { game.Seconds(2.0); }
  Engine::Prefs& prefs() { return game.prefs; }
  // Analytics events of that name (and, for advert events, that action) sent so far.
  int Sent(const std::string& name, const std::string& action = "") {
    // Newly sent events are added to sent_ and the count runs over all of them, so the result is a
    // running total for the test. To count what one step sent, subtract an earlier result.
    game.analytics.Settle(5);
    for (auto& e : game.analytics.TakeSent().events) sent_.push_back(std::move(e));
    int n = 0;
    // The action is compared with the first parameter only, and only once the name matches. Pass
    // an action just for events whose first parameter is a string, since std::get throws on
    // another type.
    for (const auto& e : sent_)
      n += e.name == name && (action.empty() || std::get<std::string>(e.parameters[0].value) == action) ? 1 : 0;
    return n;
  }
  std::vector<Services::AnalyticsEvent> sent_;
  TestSupport::GameFixture game;
};

// A new player's store: no tutorial or help seen yet.
class FreshSetUp : public SetUp {
 protected:
  FreshSetUp() : SetUp(TestSupport::Tutorials::Fresh) {}
};

TEST_F(FreshSetUp, TheFirstSetUpOfAnInstallationIsMarkedAndAllowsSaving) {
  Start();
  EXPECT_EQ(prefs().GetInt(PrefKeys::FirstTime, 0), 1);
  EXPECT_FALSE(prefs().HasKey(PrefKeys::OldPlayer)) << "a first-time player is only made old by the tutorial";
  EXPECT_TRUE(GameProgressManager::FindExisting()->willSave);
  EXPECT_TRUE(ApplicationStatus::instance->focusCall);
  EXPECT_EQ(GamePlay::Checked().stepTutorial, 0) << "a new player's first game is the tutorial";
  EXPECT_EQ(LoggedLinesWith("[AdManager] Interstitial is not ready yet"), 0) << "and no advert comes before it";
  EXPECT_EQ(Sent("level_start"), 1);
}

TEST_F(SetUp, TheFirstSetUpOfARunShowsAReturningPlayerTheAdvert) {
  Start();
  EXPECT_EQ(prefs().GetInt(PrefKeys::FirstTime, 0), 1);
  EXPECT_EQ(GamePlay::Checked().stepTutorial, 2);
  // No interstitial is ready in this test, so each attempt to show one leaves this line, and
  // counting the lines counts the attempts.
  EXPECT_EQ(LoggedLinesWith("[AdManager] Interstitial is not ready yet"), 1);
}

TEST_F(SetUp, ALaterSetUpShowsNoAdvertAtTheStart) {
  // With the flag already stored, the set-up is not the first one, which is what keeps the advert
  // away.
  prefs().SetInt(PrefKeys::FirstTime, 1);
  Start();
  EXPECT_EQ(LoggedLinesWith("[AdManager] Interstitial is not ready yet"), 0);
  EXPECT_TRUE(GameProgressManager::FindExisting()->willSave);
}

TEST_F(SetUp, AFirstSetUpAfterALostGameRestartsAsAnOldPlayer) {
  // The screen is open (which stores "Continue") and its set-up comes on its first frame; a lost
  // game's flag stored in between is what that set-up finds.
  for (int frame = 0; frame < 60 && !GamePlay::FindExisting(); ++frame) game.rt.StepFrames(1);
  prefs().SetString(PrefKeys::GameOver, "Over");
  Start();
  EXPECT_EQ(prefs().GetString(PrefKeys::OldPlayer, ""), "True");
  GamePlay& play = GamePlay::Checked();
  EXPECT_TRUE(play.isPlayed);
  EXPECT_EQ(prefs().GetString(PrefKeys::GameOver, ""), "Continue") << "a new game screen was opened";
  EXPECT_EQ(prefs().GetInt(PrefKeys::FirstTime, 0), 1) << "the new game's set-up is the first one that runs through";
  const Json state = GameStateReport::State();
  EXPECT_EQ(state["stack"], Json::parse(R"(["GamePlay"])"));
  EXPECT_EQ(state["board"].size(), 10u);
  // The stack holds only names of open screens; a lost game's object left behind in the scene
  // would show up here instead.
  EXPECT_EQ(game.rt.FindObjectsOfType<GamePlay>().size(), 1u) << "one game in the scene";
}

TEST_F(SetUp, RegainingFocusShowsAnAdvertAndSwitchesTheFocusReactionBackOn) {
  // Keeps the start advert out of the log, so the counts of 0 and then 1 below come from focus
  // changes alone.
  prefs().SetInt(PrefKeys::FirstTime, 1);
  Start();
  ApplicationStatus& status = *ApplicationStatus::instance;
  status.focusCall = false;
  game.rt.BroadcastFocus(true);
  EXPECT_EQ(LoggedLinesWith("[AdManager] Interstitial is not ready yet"), 0) << "with the reaction off, coming back shows nothing";
  status.focusCall = true;
  game.rt.BroadcastFocus(false);
  game.rt.BroadcastFocus(true);
  EXPECT_EQ(LoggedLinesWith("[AdManager] Interstitial is not ready yet"), 1);
  EXPECT_TRUE(status.focusCall);
  // The baseline is taken before the wait because the event follows the advert attempt with a
  // delay; it must arrive within the next 1.6 seconds, exactly once.
  const int before = Sent("AD_STATUS", "inters_ads");
  game.Seconds(1.6);
  EXPECT_EQ(Sent("AD_STATUS", "inters_ads") - before, 1);
}

TEST_F(SetUp, TheChestCountdownsReachOnlyALiveGame) {
  Start();
  // Other parts of the screen may listen as well: only the controller's own handlers are counted.
  TimerController& countdowns = TimerController::Checked();
  const std::size_t main = countdowns.endCountDown.ListenerCount();
  const std::size_t extra = countdowns.endCountDownExtra.ListenerCount();
  // With no listener at all, main - 1 below would wrap round to a huge unsigned number.
  EXPECT_GE(main, 1u);
  EXPECT_GE(extra, 1u);
  // Disabling the component must drop one handler from each event at once, with no frame stepped
  // in between.
  GamePlay::Checked().SetEnabled(false);
  EXPECT_EQ(countdowns.endCountDown.ListenerCount(), main - 1);
  EXPECT_EQ(countdowns.endCountDownExtra.ListenerCount(), extra - 1);
}

TEST(BombLook, ABombCellShowsTheBombWithItsCounterUntilItIsCleared) {
  ModeGuard guard(GameMode::BLAST);
  TestSupport::GameFixture game;
  game.Load("MainScene");
  game.Seconds(0.5);
  Block& cell = *GamePlay::Checked().CellAt(3, 6);
  // The sprite and counter are checked straight after the call, so the conversion has to update
  // them itself and not on a later frame.
  cell.ConvertToBomb(7);
  const Engine::Text& counter = *cell.bombCounterText;
  EXPECT_EQ(cell.blockImage->sprite, Engine::SpriteLibrary::Find(BoardArt::kBombTile));
  EXPECT_NE(GamePlay::Checked().BombSprite, Engine::SpriteLibrary::Find(BoardArt::kCoverTile))
      << "a bomb must not look like a dead cell of the game-over sweep";
  EXPECT_TRUE(counter.object().activeSelf());
  EXPECT_EQ(counter.text, "7");
  EXPECT_TRUE(counter.bold);
  cell.SetCounter(2);
  EXPECT_EQ(counter.text, "2");
  cell.ClearBlock();
  EXPECT_FALSE(counter.object().activeSelf());
}

}  // namespace
