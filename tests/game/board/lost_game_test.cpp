// A lost game, however it was lost (the clock, a bomb, no shape fitting), takes no further move and
// leaves no saved game from the moment it is lost: a drop during the game-over sequence is refused, a
// shape held when the clock runs out goes back, and the next start is a new game.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/platform/prefs.h"
#include "engine/ui/text.h"
#include "game/board/game_progress_manager.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_controller.h"
#include "game/screens/game_play_ui.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/timer.h"
#include "tests/support/play_world.h"

namespace {
using namespace Project::Game;
using TestSupport::PlayWorld;

enum class Loss { Clock, Bomb, NoMoves };

struct Case {
  GameMode mode;
  Loss loss;
  const char* name;
  const char* alert;  // what the game screen's alert says
};

const Case kCases[] = {{GameMode::TIMED, Loss::Clock, "TIMED, the clock", "Time's up!"},
                       {GameMode::CHALLENGE, Loss::Clock, "CHALLENGE, the clock", "Time's up!"},
                       {GameMode::BLAST, Loss::Bomb, "BLAST, a bomb", "The bomb went off!"},
                       {GameMode::CLASSIC, Loss::NoMoves, "CLASSIC, no move left", "No moves left"}};

// A world playing mode from its start; the mode goes back to CLASSIC with the world.
std::unique_ptr<PlayWorld> Play(GameMode mode) {
  GameController::gameMode() = mode;
  return std::make_unique<PlayWorld>(3);
}

std::string Key() { return PrefKeys::GameProgress(GameController::gameMode()); }

// The first cell where the slot's shape fits with its anchor on it.
std::optional<std::pair<int, int>> Spot(PlayWorld& w, int slot) {
  ShapeInfo* shape = w.spawner().ShapeInSlot(slot);
  if (!shape) return std::nullopt;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      if (!w.Cell(r, c).isFilled && w.play().CheckShapeCanPlace(&w.Cell(r, c), shape)) return std::pair{r, c};
  return std::nullopt;
}

// A game with one scored move, so that a saved game is stored.
void PlayOneMove(PlayWorld& w) {
  const auto spot = Spot(w, 0);
  ASSERT_TRUE(spot);
  ASSERT_EQ(w.Place(0, spot->first, spot->second)["placed"], true);
  ASSERT_TRUE(Engine::Prefs::Current().HasKey(Key()));
}

void Lose(PlayWorld& w, Loss loss) {
  switch (loss) {
    case Loss::Clock:
      w.play().timeSlider->SetTime(1);
      w.game.Seconds(1.05);  // the tick that reaches 0
      break;
    case Loss::Bomb: w.play().OnBombCounterOver(); break;
    case Loss::NoMoves: w.play().OnUnableToPlaceShape(); break;
  }
}

// The game has a reason to be over (the screens read it), as it keeps until a rescue.
bool Lost() { return GamePlayUI::Checked().currentGameOverReson.has_value(); }

int FilledCells(PlayWorld& w) {
  int n = 0;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) n += w.Cell(r, c).isFilled ? 1 : 0;
  return n;
}

TEST(LostGame, TakesNoDropAndLeavesNoSavedGame) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto w = Play(c.mode);
    PlayOneMove(*w);
    Lose(*w, c.loss);
    ASSERT_TRUE(Lost());
    EXPECT_FALSE(Engine::Prefs::Current().HasKey(Key())) << "the lost game is not resumable from the moment it is lost";

    w->game.Seconds(0.6);  // the alert shows, the grey sweep runs
    const Engine::Object* alert = GamePlayUI::Checked().alertWindow.get();
    ASSERT_TRUE(alert && alert->activeSelf());
    EXPECT_EQ(alert->GetComponentInChildren<Engine::Text>()->text, c.alert);
    const std::int32_t score = w->score().Score;
    const int filled = FilledCells(*w);
    const float time = w->play().timeSlider->timeRemaining;
    const auto spot = Spot(*w, 1);
    ASSERT_TRUE(spot) << "a shape that would fit on the board";
    EXPECT_EQ(w->Place(1, spot->first, spot->second)["placed"], false);
    EXPECT_EQ(w->score().Score, score);
    EXPECT_EQ(FilledCells(*w), filled);
    EXPECT_FLOAT_EQ(w->play().timeSlider->timeRemaining, time);

    GameProgressManager::Checked().SaveGame();  // as an advert's or a rescue popup's late save would
    w->game.Seconds(4.0);
    EXPECT_EQ(StackManager::Checked().Names().back(), "GameOver");
    EXPECT_FALSE(Engine::Prefs::Current().HasKey(Key()));

    w->game.Load("MainScene");  // the next start
    w->game.Seconds(1.0);
    EXPECT_EQ(FilledCells(*w), 0);
    EXPECT_EQ(w->score().Score, 0);
  }
}

TEST(LostGame, AShapeHeldWhenTheClockRunsOutGoesBackToItsSlot) {
  for (GameMode mode : {GameMode::TIMED, GameMode::CHALLENGE}) {
    SCOPED_TRACE(GameModeName(mode));
    auto w = Play(mode);
    const auto spot = Spot(*w, 0);
    ASSERT_TRUE(spot);
    w->play().timeSlider->SetTime(1);
    w->Hold(0, spot->first, spot->second);  // the preview shows where it would land
    ASSERT_FALSE(w->play().highlightingBlocks.empty());
    w->game.Seconds(1.0);
    ASSERT_EQ(GamePlayUI::Checked().currentGameOverReson, GameOverReason::TIME_OVER);
    w->Release();
    w->game.Seconds(0.3);
    EXPECT_EQ(FilledCells(*w), 0);
    EXPECT_EQ(w->score().Score, 0);
    ASSERT_TRUE(w->spawner().ShapeInSlot(0)) << "the shape is back in its slot";
    EXPECT_FALSE(w->play().currentShape);
  }
}

TEST(LostGame, AClockResumedOverALostGameDoesNotLoseItAgain) {
  auto w = Play(GameMode::TIMED);
  Lose(*w, Loss::NoMoves);
  w->game.Seconds(0.6);
  // The pause popup's resume starts the clock again during the game-over sequence.
  w->play().timeSlider->SetTime(0);
  w->play().timeSlider->ResumeTimer();
  w->game.Seconds(0.5);
  EXPECT_EQ(GamePlayUI::Checked().currentGameOverReson, GameOverReason::OUT_OF_MOVES);
  EXPECT_FALSE(w->play().timeSlider->IsRunning());
}

TEST(LostGame, ARescueMakesItAGameAgainThatIsSaved) {
  auto w = Play(GameMode::CLASSIC);
  PlayOneMove(*w);
  Lose(*w, Loss::NoMoves);
  w->game.Seconds(4.0);
  ASSERT_FALSE(Engine::Prefs::Current().HasKey(Key()));
  w->play().GameOverRescue();  // the coin rescue: the cover goes, the middle lines clear
  w->game.Seconds(2.5);
  EXPECT_FALSE(Lost());
  EXPECT_TRUE(Engine::Prefs::Current().HasKey(Key()));
}

}  // namespace
