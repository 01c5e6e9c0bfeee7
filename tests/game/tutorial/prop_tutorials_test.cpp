/*
 * Checks when the help screens and the pointing fingers appear and when they stop. Each case or
 * test starts a game on a fresh fixture, marked as an old player's so that the first-play tutorial
 * stays out of the way, and then reads three things: the screen stack, the stored keys and the
 * controllers' state. The help test follows one order in every mode: the mode's own help if it has
 * one, then the basic help, then a restart with neither. The finger tests call the tutorial
 * controllers directly, without playing moves.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/prefs.h"
#include "game/board/game_play.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_controller.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/timer.h"
#include "game/tutorial/data_tutorial_controller.h"
#include "game/tutorial/tutorial_finger_controller.h"
#include "scenes/scene_catalog.h"
#include "tests/support/game_fixture.h"

namespace {
using namespace Project::Game;

// Made before the fixture in each case, so the mode is set when the scene loads, and destroyed
// after it. The mode goes back to CLASSIC even when an ASSERT leaves the test early.
struct ModeGuard {
  explicit ModeGuard(GameMode mode) {
    std::string problem;
    Scenes::SetStartMode(GameModeName(mode), problem);
  }
  ~ModeGuard() { GameController::gameMode() = GameMode::CLASSIC; }
};

// An old player (no first-play tutorial) whose help was never shown.
TestSupport::GameFixture& StartGame(TestSupport::GameFixture& game) {
  game.prefs.SetString(PrefKeys::OldPlayer, "True");
  game.prefs.SetInt(PrefKeys::FirstTime, 1);
  game.Load("MainScene");
  game.Seconds(1.5);
  return game;
}

// An overlay that does not exist counts as not shown, and so does one whose parent is hidden.
bool OverlayShown(TestSupport::GameFixture& game) {
  Engine::Object* overlay = game.rt.FindObject("Canvas/GamePlay/Help-Classic");
  return overlay && overlay->activeInHierarchy();
}

TEST(ModeHelp, EachModesHelpComesOnceAndTheBasicHelpUntilItIsClosed) {
  struct Case {
    GameMode mode;
    const char* screen;  // null: none
  } cases[] = {{GameMode::CLASSIC, nullptr},
               {GameMode::TIMED, "Help-TimeMode"},
               {GameMode::BLAST, nullptr},
               {GameMode::ADVANCE, "Help-Advance-Mode"},
               {GameMode::CHALLENGE, nullptr}};
  for (const Case& c : cases) {
    const std::string name = GameModeName(c.mode);
    ModeGuard guard(c.mode);
    TestSupport::GameFixture game(1, TestSupport::Tutorials::Fresh);
    StartGame(game);
    const auto stack = StackManager::Checked().Names();
    // The last name is the screen on top; a mode without its own help has the gameplay screen
    // there.
    EXPECT_EQ(stack.back(), c.screen ? c.screen : "GamePlay") << name;
    // BLAST stores its key although it opens no help screen, while CLASSIC and CHALLENGE leave
    // theirs unset.
    const bool keyed = c.mode == GameMode::TIMED || c.mode == GameMode::BLAST || c.mode == GameMode::ADVANCE;
    EXPECT_EQ(game.prefs.GetInt(PrefKeys::IsHelpShown(c.mode), 0), keyed ? 1 : 0) << name;
    if (c.mode == GameMode::TIMED) {
      Timer& clock = *GamePlay::Checked().timeSlider;
      EXPECT_FALSE(clock.IsRunning()) << "the clock waits while its help shows";
    }
    if (c.screen) {
      EXPECT_FALSE(OverlayShown(game)) << name << ": the basic help waits for the mode's help";
      ASSERT_TRUE(game.Tap("Canvas/" + std::string(c.screen) + "/WindowContent/Body/btn-help-play")) << name;
      game.Seconds(1.0);
      EXPECT_EQ(StackManager::Checked().Names().back(), "GamePlay") << name;
      if (c.mode == GameMode::TIMED) {
        EXPECT_TRUE(GamePlay::Checked().timeSlider->IsRunning());
      }
    }
    EXPECT_TRUE(OverlayShown(game)) << name;
    game.Seconds(1.5);
    ASSERT_TRUE(game.Tap("Canvas/GamePlay/Help-Classic/btn-help-got-it")) << name;
    EXPECT_FALSE(OverlayShown(game)) << name;
    // The basic help is stored as shown by the time its button has closed it, whereas a mode's own
    // key is already set while that help is still open.
    EXPECT_EQ(game.prefs.GetInt(PrefKeys::IsBasicHelpShown, 0), 1) << name;

    // The next game: no help at all.
    StackManager::Checked().RestartGamePlay();
    // The restart keeps the same stored keys, and these hold both helps back.
    game.Seconds(1.5);
    EXPECT_EQ(StackManager::Checked().Names().back(), "GamePlay") << name;
    EXPECT_FALSE(OverlayShown(game)) << name;
  }
}

TEST(PropTutorials, TheEraserFingerComesOncePerRunAndLaterRunsOnlyCountUntilItIsUsed) {
  TestSupport::GameFixture game(1, TestSupport::Tutorials::Fresh);
  StartGame(game);
  DataTutorialController& tutorial = *DataTutorialController::instance;
  // From 1 the finger shows and the count goes to 2; the second call in the same run leaves it at
  // 2. From 2, 3 and 4 a run just adds one, 5 is the ceiling, and 0 stays 0 without a finger.
  struct Case {
    int stored;
    bool shows;
    int after;
  } cases[] = {{1, true, 2}, {2, false, 3}, {3, false, 4}, {4, false, 5}, {5, false, 5}, {0, false, 0}};
  for (const Case& c : cases) {
    game.prefs.SetInt(PrefKeys::EraserBlockTutorial, c.stored);
    // The flag allows one count per run and lives in the controller, which all the rows share;
    // left set, it would make every row after the first do nothing.
    tutorial.singleEraserTutorial = false;  // a new app run
    int shown = 0;
    tutorial.DataTutorialEraserHand([&] { ++shown; });
    tutorial.DataTutorialEraserHand([&] { ++shown; });  // the same run: never twice
    EXPECT_EQ(shown, c.shows ? 1 : 0) << c.stored;
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(game.prefs.GetInt(PrefKeys::EraserBlockTutorial, -1), c.after) << c.stored;
  }
  tutorial.CompleteEraser();
  EXPECT_EQ(game.prefs.GetString(PrefKeys::CompleteEraser, ""), "true");
  // The count and the flag are put back to the state that showed the finger above, so the
  // completion mark alone can hold it back.
  game.prefs.SetInt(PrefKeys::EraserBlockTutorial, 1);
  tutorial.singleEraserTutorial = false;
  int shown = 0;
  tutorial.DataTutorialEraserHand([&] { ++shown; });
  EXPECT_EQ(shown, 0) << "a used eraser needs no finger";
}

TEST(PropTutorials, FingersAreReusedOnceHiddenAndASecondChestGetsASecondFinger) {
  TestSupport::GameFixture game(1, TestSupport::Tutorials::Fresh);
  StartGame(game);
  TutorialFingerController& fingers = *TutorialFingerController::instance;
  GamePlay& play = GamePlay::Checked();
  Engine::Object* a = play.CellAt(3, 3)->anchorHand.get();
  Engine::Object* b = play.CellAt(6, 6)->anchorHand.get();
  // Both calls have the same type, but the first finger is still in use, so the second anchor gets
  // a finger of its own.
  fingers.CheckActiveFingers(a, TypeStatus::CHEST_TUTORIAL);
  fingers.CheckActiveFingers(b, TypeStatus::CHEST_TUTORIAL);
  ASSERT_EQ(fingers.tutorialFingers.size(), 2u);
  EXPECT_EQ(fingers.tutorialFingers[0]->object().parent(), a);
  EXPECT_EQ(fingers.tutorialFingers[1]->object().parent(), b);
  fingers.HideTutorialFinger(TypeStatus::ERASER_TUTORIAL);
  EXPECT_TRUE(fingers.tutorialFingers[0]->object().activeSelf()) << "another type's hide leaves it";
  fingers.HideTutorialFinger(TypeStatus::CHEST_TUTORIAL);
  EXPECT_FALSE(fingers.tutorialFingers[0]->object().activeSelf());
  EXPECT_FALSE(fingers.tutorialFingers[1]->object().activeSelf());
  fingers.CheckActiveFingers(b, TypeStatus::ERASER_TUTORIAL);
  EXPECT_EQ(fingers.tutorialFingers.size(), 2u) << "a hidden finger is used again";
  // The first hidden finger in the list is taken and given the new type.
  EXPECT_EQ(fingers.tutorialFingers[0]->_fingerData.type, TypeStatus::ERASER_TUTORIAL);
  // A finger that went with its board is dropped on the next hide.
  fingers.tutorialFingers[0]->object().Destroy();
  // The frame lets the destruction take effect, so the hide below meets a finger that is gone. The
  // other one, merely hidden, stays in the list for reuse.
  game.rt.StepFrames(1);
  fingers.HideAllTutorialFinger();
  EXPECT_EQ(fingers.tutorialFingers.size(), 1u);
}

}  // namespace
