// What the end of a lost game leaves on the screen stack, and what comes after it: the ranking opened
// from the game-over screen, or a pause opened (by its button or the back key) during the grey sweep,
// lies between the game and the player's next choice. Whatever lies there, a restart or a mode choice
// gives one new game that can be played, a rescue gives the same game back, and the pause of the next
// game works as on any other.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "engine/ui/input.h"
#include "game/board/game_play.h"
#include "game/coins/currency_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/game_state_report.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/popup_over.h"
#include "tests/support/play_world.h"
#include "tests/support/state_fit.h"

namespace Project::Game {
namespace {
using Names = std::vector<std::string>;
using Json = nlohmann::json;

Engine::Object* FindActive(Engine::Object& root, const std::string& name) {
  if (!root.activeInHierarchy()) return nullptr;
  if (root.name() == name) return &root;
  for (std::size_t i = 0; i < root.ChildCount(); ++i)
    if (Engine::Object* found = FindActive(*root.Child(i), name)) return found;
  return nullptr;
}

// How the lost game's end was left.
enum class End {
  Ranking,           // game over, then the ranking: [GamePlay, GameOver, LeaderBoard]
  PauseDuringSweep,  // the pause button during the sweep: [GamePlay, Paused, GameOver]
  BackDuringSweep,   // the back key during the sweep: the same stack
};

const char* EndName(End end) {
  switch (end) {
    case End::Ranking: return "Ranking";
    case End::PauseDuringSweep: return "PauseDuringSweep";
    case End::BackDuringSweep: return "BackDuringSweep";
  }
  return "?";
}

class LostGame {
 public:
  LostGame() {
    GameController::gameMode() = GameMode::CLASSIC;
    // No record popup over the game-over screen: the best, stored and as this game began, is out of reach.
    w.game.prefs.SetInt("BestScore_CLASSIC", 99999);
    w.score().bestAtStart = 99999;
  }

  StackManager& stack() { return StackManager::Checked(); }
  Json State() { return GameStateReport::State(); }

  // Taps the active object of that name on a screen of the canvas, as a finger would.
  void Press(const std::string& screen, const std::string& name) {
    Engine::Object* root = w.game.rt.FindObject("Canvas/" + screen);
    ASSERT_NE(root, nullptr) << screen;
    Press(*root, name);
  }
  void Press(Engine::Object& root, const std::string& name) {
    Engine::Object* button = FindActive(root, name);
    ASSERT_NE(button, nullptr) << root.name() << " has no " << name;
    w.game.Tap(*button);
  }
  void BackKey() {
    Engine::Input::SetKey("escape", true);
    w.game.rt.StepFrames(1);
    Engine::Input::SetKey("escape", false);
    w.game.rt.StepFrames(1);
  }

  // Fills the board, scores, loses, and leaves the end as the case says.
  void Lose(End end) {
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c) w.Fill(r, c);
    w.score().Score = 340;
    lost = GamePlay::FindExisting();
    lost->OnUnableToPlaceShape();
    w.game.Seconds(0.9);  // the loss alert's 0.5 s, and the sweep is on its way
    ASSERT_FALSE(State()["gameOverReason"].is_null());
    if (end == End::PauseDuringSweep) Press("GamePlay", "btn-pause");
    if (end == End::BackDuringSweep) BackKey();
    w.game.Seconds(3.0);  // the rest of the sweep, and the game-over screen a second later
    if (end == End::Ranking) {
      Press("GameOver", "btn-leaderboard");
      w.game.Seconds(0.5);
      ASSERT_EQ(stack().Names(), (Names{"GamePlay", "GameOver", "LeaderBoard"}));
    } else {
      ASSERT_EQ(stack().Names(), (Names{"GamePlay", "Paused", "GameOver"}));
    }
  }

  // The stack holds the one game and nothing else, every entry alive, and the scene has one game.
  void ExpectOnlyTheGameOnTheStack() {
    EXPECT_EQ(stack().Names(), Names{"GamePlay"});
    for (const auto& entry : stack().WindowStack) EXPECT_TRUE(entry) << "an entry of a destroyed screen";
    EXPECT_EQ(w.game.rt.FindObjectsOfType<GamePlay>().size(), 1u);
    for (const char* screen : {"GameOver", "LeaderBoard", "Paused", "SelectMode", "Rescue"})
      EXPECT_EQ(w.game.rt.FindObject(std::string("Canvas/") + screen), nullptr) << screen << " is left on screen";
  }

  // One move through the pointer, where the tray's first fitting shape fits.
  void ExpectAShapeCanBePlaced() {
    const Json state = State();
    const std::optional<std::array<int, 3>> fit = TestSupport::FirstFit(state);
    ASSERT_TRUE(fit) << state["tray"];
    const Json move = w.Place((*fit)[0], (*fit)[1], (*fit)[2]);
    EXPECT_EQ(move["placed"], true) << move;
    EXPECT_GT(State()["score"].get<int>(), state["score"].get<int>()) << "the move scored";
  }

  // A game that is not the lost one: another controller, empty board, no score, a full tray, playable.
  void ExpectANewPlayableGame(GameMode mode) {
    ExpectOnlyTheGameOnTheStack();
    EXPECT_FALSE(lost) << "the lost game is gone";
    const Json state = State();
    EXPECT_EQ(state["mode"], GameModeName(mode));
    EXPECT_TRUE(state["gameOverReason"].is_null());
    EXPECT_EQ(state["score"], 0);
    for (const Json& row : state["board"])
      for (const Json& cell : row) EXPECT_EQ(cell, -1) << "the lost board shows: " << state["board"];
    ASSERT_EQ(state["tray"].size(), 3u);
    for (const Json& slot : state["tray"]) EXPECT_FALSE(slot.is_null()) << "a new tray is full";
    ExpectAShapeCanBePlaced();
  }

  TestSupport::PlayWorld w;
  Engine::Ref<GamePlay> lost;
};

// What the player does after the end.
enum class Next { Restart, ChooseTimed, BackToLauncher };

struct AfterCase {
  End end;
  Next next;
};

std::string CaseName(const ::testing::TestParamInfo<AfterCase>& info) {
  const char* const next[] = {"Restart", "ChooseTimed", "BackToLauncher"};
  return std::string(EndName(info.param.end)) + "Then" + next[static_cast<int>(info.param.next)];
}

class AfterALostGame : public ::testing::TestWithParam<AfterCase> {
 protected:
  void TearDown() override { GameController::gameMode() = GameMode::CLASSIC; }
  LostGame g;
};

TEST_P(AfterALostGame, TheNextGameIsANewOneThatPlaysAndItsPauseStillRestartsAndLeaves) {
  const auto [end, next] = GetParam();
  g.Lose(end);
  if (HasFatalFailure()) return;
  GameMode expected = GameMode::CLASSIC;
  switch (next) {
    case Next::Restart:
      if (end == End::Ranking) g.Press("LeaderBoard", "btn-restart");
      else g.Press("GameOver", "btn-replay");
      break;
    case Next::ChooseTimed:
      // The ranking has no mode button of its own: the choice opens over it as the buttons open it.
      if (end == End::Ranking) g.stack().SpawnUIScreen("SelectMode", true);
      else g.Press("GameOver", "btn-modes");
      g.w.game.Seconds(0.3);
      g.Press("SelectMode", "btn-timed");
      expected = GameMode::TIMED;
      break;
    case Next::BackToLauncher:
      g.Press("GameOver", "btn-home");  // the back handler: a new classic game
      break;
  }
  g.w.game.Seconds(1.0);
  g.ExpectANewPlayableGame(expected);

  // The next game's pause works: its restart gives yet another new game...
  g.lost = GamePlay::FindExisting();
  g.Press("GamePlay", "btn-pause");
  g.w.game.Seconds(0.3);
  ASSERT_EQ(g.stack().Names(), (Names{"GamePlay", "Paused"}));
  g.Press("Paused", "btn-restart");
  g.w.game.Seconds(1.0);
  g.ExpectANewPlayableGame(expected);
  // ...and its home leaves for the menu.
  g.Press("GamePlay", "btn-pause");
  g.w.game.Seconds(0.3);
  g.Press("Paused", "btn-home");
  g.w.game.Seconds(0.2);
  EXPECT_EQ(g.w.game.rt.ActiveScene().name(), "Main Menu");
}

INSTANTIATE_TEST_SUITE_P(Ends, AfterALostGame,
                         ::testing::Values(AfterCase{End::Ranking, Next::Restart}, AfterCase{End::PauseDuringSweep, Next::Restart},
                                           AfterCase{End::BackDuringSweep, Next::Restart}, AfterCase{End::Ranking, Next::ChooseTimed},
                                           AfterCase{End::PauseDuringSweep, Next::ChooseTimed},
                                           AfterCase{End::BackDuringSweep, Next::ChooseTimed},
                                           AfterCase{End::PauseDuringSweep, Next::BackToLauncher},
                                           AfterCase{End::BackDuringSweep, Next::BackToLauncher}),
                         CaseName);

// A rescue from the game-over screen gives the same game back, with nothing of its end over it.
class RescueAfterASweepPause : public ::testing::TestWithParam<End> {
 protected:
  void TearDown() override { GameController::gameMode() = GameMode::CLASSIC; }
  LostGame g;
};

TEST_P(RescueAfterASweepPause, TheSameGameGoesOnWithNothingOverIt) {
  g.w.game.prefs.SetInt("Coin", 500);
  g.Lose(GetParam());
  if (HasFatalFailure()) return;
  Engine::Ref<GamePlay> game = GamePlay::FindExisting();
  if (GetParam() == End::PauseDuringSweep) {
    // The coins rescue, from its own popup.
    g.Press("GameOver", "btn-rescue-coins");
    g.w.game.Seconds(0.3);
    PopupOver* popup = g.w.game.rt.FindFirstObjectOfType<PopupOver>();
    ASSERT_NE(popup, nullptr);
    g.Press(popup->object(), "btn-pay-coins");
  } else {
    // The reward-balance rescue, from the "Rescue" popup.
    CurrencyManager::Checked().AddCoinBalance(500);
    g.Press("GameOver", "btn-rescue-reward");
    g.w.game.Seconds(0.3);
    g.Press("Rescue", "btn-pay-reward");
  }
  g.w.game.Seconds(2.5);  // the grey cover sweeps back, then the middle rows and columns clear
  g.ExpectOnlyTheGameOnTheStack();
  EXPECT_TRUE(game) << "the same game";
  EXPECT_EQ(GamePlay::FindExisting(), game.get());
  EXPECT_TRUE(g.State()["gameOverReason"].is_null());
  EXPECT_EQ(g.State()["score"].get<int>() >= 340, true) << "the score of the game goes on";
  g.ExpectAShapeCanBePlaced();
}

INSTANTIATE_TEST_SUITE_P(Ends, RescueAfterASweepPause, ::testing::Values(End::PauseDuringSweep, End::BackDuringSweep),
                         [](const ::testing::TestParamInfo<End>& info) { return std::string(EndName(info.param)); });

}  // namespace
}  // namespace Project::Game
