// The screen stack's rules on the real gameplay scene: the back handler by top screen, restart from the
// pause and game-over popups, the launcher after a game over, and a screen pushed twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "engine/ui/input.h"
#include "game/board/game_play.h"
#include "game/screens/game_controller.h"
#include "game/screens/input_manager.h"
#include "game/screens/stack_manager.h"
#include "game/screens/ui_screen.h"
#include "scenes/scene_basics.h"
#include "scenes/ui_kit.h"
#include "tests/support/game_fixture.h"

namespace Project::Game {
namespace {
using Names = std::vector<std::string>;

// Popups that other screens' own code fills: here only their kit frame, enough for the stack.
void RegisterStandIn(const std::string& name) {
  const std::string path = std::string(StackManager::kTemplatePath) + name;
  // The registry outlives a single test, so a template already registered under this path is kept
  // and later tests reuse it.
  if (Engine::Prefabs::Find(path)) return;
  // The name is captured by value because the builder runs later, when the parameter no longer
  // exists.
  Engine::Prefabs::Register(path, {name, [name](Engine::Object& screen) { Scenes::UiKit::PopupPanel(screen, name, {800, 800}); }});
}

class StackRules : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Paused", "Quit-Confirm-Game", "SelectMode"}) RegisterStandIn(name);
    game.Load("MainScene");
    game.Seconds(1.0);
    ASSERT_EQ(stack().Names(), Names{"GamePlay"});
  }
  void TearDown() override { GameController::gameMode() = GameMode::CLASSIC; }

  StackManager& stack() { return StackManager::Checked(); }
  // Searches the canvas and not the stack, so it also finds a popup that has left the stack but is
  // still closing.
  Engine::Object* Screen(const char* name) { return game.rt.FindObject(std::string("Canvas/") + name); }
  // One frame with the key down and one with it up make a single press. Without the release, the
  // next call would not be a new one.
  void PressEscape() {
    Engine::Input::SetKey("escape", true);
    game.rt.StepFrames(1);
    Engine::Input::SetKey("escape", false);
    game.rt.StepFrames(1);
  }

  TestSupport::GameFixture game{5};
};

TEST_F(StackRules, BackOverTheGameOpensThePauseAndBackAgainClosesIt) {
  Engine::Object* board = stack().PeekWindow();
  PressEscape();
  EXPECT_EQ(stack().Names(), (Names{"GamePlay", "Paused"}));
  game.Seconds(0.5);
  PressEscape();
  EXPECT_EQ(stack().Names(), Names{"GamePlay"});
  EXPECT_EQ(stack().PeekWindow(), board) << "the same game goes on";
  // Leaving the stack and leaving the scene are two steps: the entry goes at once, while the
  // object lives on for up to a quarter of a second.
  EXPECT_NE(Screen("Paused"), nullptr) << "the pause popup stays for its closing animation";
  game.Seconds(0.25);
  EXPECT_EQ(Screen("Paused"), nullptr);
}

TEST_F(StackRules, BackOnTheGameOverLeavesOneNewLauncherThatStartsAClassicGame) {
  Engine::Object* finished = stack().PeekWindow();
  // Starting from TIMED makes the later CLASSIC a real change and not the value that was there
  // anyway.
  GameController::gameMode() = GameMode::TIMED;
  stack().SpawnUIScreen("GameOver", true);
  ASSERT_EQ(stack().Names(), (Names{"GamePlay", "GameOver"}));
  stack().OnBackButtonPressed();
  // The handover has three stages. The call itself leaves only the launcher, the first frame takes
  // the launcher off and sets the classic mode, and a moment later the new game is pushed.
  EXPECT_EQ(stack().Names(), Names{"MainScreen"});
  EXPECT_EQ(finished->IsDestroyed(), true);
  game.rt.StepFrames(1);
  EXPECT_TRUE(stack().Names().empty()) << "the launcher pops itself on its first frame";
  EXPECT_EQ(GameController::gameMode(), GameMode::CLASSIC);
  game.Seconds(0.15);
  ASSERT_EQ(stack().Names(), Names{"GamePlay"});
  EXPECT_NE(stack().PeekWindow(), finished);
}

TEST_F(StackRules, RestartFromThePauseRemovesThePauseAndTheOldGame) {
  Engine::Object* old = stack().PeekWindow();
  stack().OnBackButtonPressed();
  Engine::Object* paused = stack().PeekWindow();
  // The restart works in two parts. Within the call the old game is destroyed, the stack is
  // emptied and the preferences are written. The new game comes a little later and turns
  // "Game_Over" from "Over" to "Continue".
  stack().RestartGamePlay();
  EXPECT_TRUE(old->IsDestroyed());
  EXPECT_TRUE(stack().Names().empty());
  EXPECT_EQ(Engine::Prefs::Current().GetString("Old-Player", ""), "True");
  EXPECT_EQ(Engine::Prefs::Current().GetString("Game_Over", ""), "Over");
  // The reference is taken before any frame runs, while the popup still exists. After the wait the
  // plain pointer may no longer be used, but the reference turns false when its object is gone.
  const Engine::Ref<Engine::Object> pausedRef(paused);
  game.Seconds(0.25);
  EXPECT_FALSE(pausedRef) << "the pause popup is destroyed after its closing";
  ASSERT_EQ(stack().Names(), Names{"GamePlay"});
  EXPECT_EQ(Engine::Prefs::Current().GetString("Game_Over", ""), "Continue");
}

// The game-over popup must close along with the game under it, so the stack is empty straight
// after the call and holds only the new game after the wait.
TEST_F(StackRules, RestartFromTheGameOverClosesItWithTheOldGame) {
  Engine::Object* old = stack().PeekWindow();
  const Engine::Ref<Engine::Object> over(stack().SpawnUIScreen("GameOver", true));
  stack().RestartGamePlay();
  EXPECT_TRUE(old->IsDestroyed());
  EXPECT_TRUE(stack().Names().empty());
  game.Seconds(0.25);
  EXPECT_FALSE(over) << "the game-over popup goes after its closing, not left under the new game";
  ASSERT_EQ(stack().Names(), Names{"GamePlay"});
}

TEST_F(StackRules, AScreenDestroyedWhileOnTheStackLeavesNoEntryAndTheBackKeyActsOnTheOneBelow) {
  stack().OnBackButtonPressed();  // the pause popup
  Engine::Object* paused = stack().PeekWindow();
  stack().SpawnUIScreen("SelectMode", true);
  paused->Destroy();  // as a screen that takes itself away does
  game.rt.StepFrames(1);
  // The stack was [GamePlay, Paused, SelectMode], and the pause was destroyed in the middle
  // without being popped. Two entries must be left, counted on WindowStack itself.
  EXPECT_EQ(stack().WindowStack.size(), 2u) << "its entry is dropped";
  for (const auto& entry : stack().WindowStack) EXPECT_TRUE(entry);
  // Here no frame runs after the destruction, so PeekWindow has to pass over the dead screen by
  // itself.
  stack().SpawnUIScreen("Quit-Confirm-Game", true)->Destroy();
  ASSERT_NE(stack().PeekWindow(), nullptr);
  EXPECT_EQ(stack().PeekWindow()->name(), "SelectMode") << "the top is the highest live screen";
  PressEscape();
  EXPECT_EQ(stack().Names(), Names{"GamePlay"}) << "the back key closed the screen the player saw";
  PressEscape();
  EXPECT_EQ(stack().Names(), (Names{"GamePlay", "Paused"}));
}

TEST_F(StackRules, ANewGameWindowTakesThePlaceOfAGameLeftOffTheStack) {
  const Engine::Ref<GamePlay> old = GamePlay::FindExisting();
  ASSERT_TRUE(old);
  // Popping takes the game off the stack but leaves it in the scene, where FindExisting can still
  // find it. Opening a new game must then remove the old game as well as the pause, which leaves
  // one controller and the stack [GamePlay].
  stack().PopWindow();
  stack().SpawnUIScreen("Paused", true);
  stack().SpawnUIScreen("GamePlay", true);
  game.Seconds(0.3);
  EXPECT_FALSE(old) << "the old game would keep the controller, and the new one give way to it";
  ASSERT_EQ(stack().Names(), Names{"GamePlay"});
  EXPECT_EQ(game.rt.FindObjectsOfType<GamePlay>().size(), 1u);
  ASSERT_NE(stack().PeekWindow(), nullptr);
  EXPECT_EQ(GamePlay::FindExisting(), stack().PeekWindow()->GetComponent<GamePlay>());
  EXPECT_EQ(Screen("Paused"), nullptr);
}

TEST_F(StackRules, ContinueClosesEveryWindowOverTheGameAndNothingWithoutOne) {
  Engine::Object* board = stack().PeekWindow();
  stack().OnBackButtonPressed();  // a pause opened during the game's end
  stack().SpawnUIScreen("GameOver", true);
  // From [GamePlay, Paused, GameOver] one call closes both popups, not just the top one. A second
  // call finds the game on top and changes nothing.
  stack().ContinueGameplay();
  EXPECT_EQ(stack().Names(), Names{"GamePlay"});
  EXPECT_EQ(stack().PeekWindow(), board);
  stack().ContinueGameplay();
  EXPECT_EQ(stack().Names(), Names{"GamePlay"}) << "the game itself stays";
  stack().PopWindow();
  stack().SpawnUIScreen("SelectMode", true);
  stack().ContinueGameplay();
  EXPECT_EQ(stack().Names(), Names{"SelectMode"}) << "no game to go back to: nothing closes";
}

TEST_F(StackRules, AScreenPushedTwiceIsOnTheStackOnce) {
  const std::string path = std::string(StackManager::kTemplatePath) + "SelfPushing";
  Engine::Prefabs::Register(path, {"SelfPushing", [](Engine::Object& o) { o.AddComponent<UIScreen>(); }});
  Engine::Object* screen = stack().SpawnUIScreen("SelfPushing", true);
  // Opening the screen has already pushed it, so this is the second push of the same object, and
  // its init makes the third. All of them must end as one entry.
  stack().PushWindow(screen);
  game.rt.StepFrames(2);  // its init pushes it once more
  EXPECT_EQ(stack().Names(), (Names{"GamePlay", "SelfPushing"}));
}

// The old game is on top of the stack here, so it is replaced within the call and no time has to
// pass.
TEST_F(StackRules, ANewGameWindowReplacesTheOneOnTop) {
  Engine::Object* old = stack().PeekWindow();
  stack().SpawnUIScreen("GamePlay", true);
  EXPECT_TRUE(old->IsDestroyed());
  EXPECT_EQ(stack().Names(), Names{"GamePlay"});
}

// The result is null for an unknown name, so a caller that uses the returned screen has to check
// it first.
TEST_F(StackRules, AMissingTemplateCreatesAndPushesNothing) {
  EXPECT_EQ(stack().SpawnUIScreen("NoSuchScreen", true), nullptr);
  EXPECT_EQ(stack().Names(), Names{"GamePlay"});
}

TEST_F(StackRules, ContinueTakesTheGameOverOffAndTheSameGameGoesOn) {
  Engine::Object* board = stack().PeekWindow();
  stack().SpawnUIScreen("GameOver", true);
  stack().ContinueGameplay();
  EXPECT_EQ(stack().Names(), Names{"GamePlay"});
  // Comparing the object and not only its name shows that the game was kept and not replaced by a
  // new one.
  EXPECT_EQ(stack().PeekWindow(), board);
}

TEST_F(StackRules, HomeFromThePauseLeavesForTheMenu) {
  stack().OnBackButtonPressed();  // the pause popup
  stack().OnBackButtonPressed();  // closes it
  stack().CloseGameplay();
  // The change of scene takes effect with the next frame, so the active scene is read only after
  // it.
  game.rt.StepFrames(1);
  EXPECT_EQ(game.rt.ActiveScene().name(), "Main Menu");
}

// With no window on the stack there is no game to close, so the call must not change the scene.
TEST_F(StackRules, LeavingWithAnEmptyStackStaysInTheGame) {
  stack().PopWindow();
  stack().CloseGameplay();
  game.rt.StepFrames(1);
  EXPECT_EQ(game.rt.ActiveScene().name(), "MainScene");
}

TEST_F(StackRules, AModePickedInTheGameStartsThatModeInPlaceOfThePause) {
  stack().OnBackButtonPressed();
  stack().SpawnUIScreen("SelectMode", true);
  ASSERT_EQ(stack().Names(), (Names{"GamePlay", "Paused", "SelectMode"}));
  // The mode is set before the new game is asked for, just as a mode button would do it. It must
  // still be TIMED once all three old windows have made way for the new game.
  GameController::gameMode() = GameMode::TIMED;
  stack().LoadGamePlayFromModeSelection();
  game.Seconds(0.3);
  EXPECT_EQ(stack().Names(), Names{"GamePlay"});
  EXPECT_EQ(GameController::gameMode(), GameMode::TIMED);
}

TEST(StackBack, BackOnAnEmptyStackOnlyAsksForTheTouchDelay) {
  TestSupport::GameFixture game;
  game.Load("Empty");
  // The scene is built by hand because an empty stack is needed and the gameplay scene would open
  // a game. The canvas comes first, since the screen managers are given it.
  Engine::Object& canvas = Scenes::SceneBasics::Canvas(game.rt.ActiveScene(), false);
  StackManager& stack = Scenes::SceneBasics::ScreenManagers(game.rt.ActiveScene(), canvas);
  game.rt.StepFrames(1);
  stack.OnBackButtonPressed();
  game.rt.StepFrames(1);
  EXPECT_TRUE(stack.Names().empty());
  EXPECT_EQ(canvas.ChildCount(), 0u);
  // Even with nothing to close, the press asks once for the touch delay. No screen is created, and
  // touch is available again a frame later.
  EXPECT_EQ(InputManager::Checked().DisableRequests(), 1);
  EXPECT_TRUE(InputManager::isTouchAvailable);
}

}  // namespace
}  // namespace Project::Game
