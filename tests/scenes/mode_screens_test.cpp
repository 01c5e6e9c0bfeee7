// The modes as the player sees them: the mode screen's line under each mode tells how that mode plays
// (checked against the game of that mode), and the game screen names its mode and, with a clock, shows
// the seconds left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/board/game_mode.h"
#include "game/board/game_play.h"
#include "game/screens/game_controller.h"
#include "game/screens/game_play_ui.h"
#include "game/screens/select_mode.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/timer.h"
#include "tests/support/game_fixture.h"

namespace Project::Game {
namespace {

// Only the text is lowered, so the words must be given in lower case. The cast to unsigned char
// matters because tolower is undefined for negative values, which bytes outside ASCII can be.
bool Says(std::string text, const std::string& words) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text.find(words) != std::string::npos;
}

struct ModeCase {
  GameMode mode;
  const char* title;  // the name the game screen shows
};

// Runs each test once per mode, each time in a new game that was brought into that mode through
// the popups.
class ModeScreensTest : public ::testing::TestWithParam<ModeCase> {
 protected:
  // The mode is static and outlives the game fixture, so it is set to CLASSIC before the scene
  // loads. Every case then starts from the same game and has to reach its mode by the buttons.
  void SetUp() override {
    GameController::gameMode() = GameMode::CLASSIC;
    ASSERT_TRUE(game.Load("MainScene"));
    game.Seconds(1);
    // The mode is chosen as a player does: pause, modes, the mode's button.
    Click("Canvas/GamePlay/TopBar/btn-pause");
    ClickButton("btn-modes");
    ClickButton(SelectMode::ButtonName(GetParam().mode));
    game.Seconds(1);
  }
  // Put back even when a test fails, so that no later test starts in this mode.
  void TearDown() override { GameController::gameMode() = GameMode::CLASSIC; }

  void Click(const std::string& path) { game.Tap(path); }
  // Taps the first active button of that name and gives the popup 0.5 s to settle. The search
  // skips hidden buttons, and a name that is not on screen is reported as a failure.
  void ClickButton(const std::string& name) {
    for (Engine::Button* b : game.rt.FindObjectsOfType<Engine::Button>())
      if (b->object().name() == name && b->object().activeInHierarchy()) {
        game.Tap(b->object());
        game.Seconds(0.5);
        return;
      }
    FAIL() << "no button " << name;
  }
  // Null when either the object or its text component is missing, so callers assert before they
  // read it.
  Engine::Text* TextAt(const std::string& path) {
    Engine::Object* o = game.rt.FindObject(path);
    return o ? o->GetComponent<Engine::Text>() : nullptr;
  }

  TestSupport::GameFixture game;
};

TEST_P(ModeScreensTest, TheGameScreenNamesItsModeAndItsClockShowsTheSecondsLeft) {
  ASSERT_EQ(GameController::gameMode(), GetParam().mode);
  Engine::Text* name = TextAt("Canvas/GamePlay/ModeName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text, GetParam().title);
  EXPECT_TRUE(name->object().activeInHierarchy());

  // The timer object is expected in every mode; what differs is whether its text is on screen.
  // Modes without a clock stop after that check.
  Timer* clock = GamePlay::Checked().timeSlider.get();
  ASSERT_NE(clock, nullptr);
  Engine::Text* seconds = clock->timeText.get();
  ASSERT_NE(seconds, nullptr);
  EXPECT_EQ(seconds->object().activeInHierarchy(), GameModeUsesClock(GetParam().mode));
  if (!GameModeUsesClock(GetParam().mode)) return;

  EXPECT_EQ(seconds->text, Timer::SecondsText(clock->timeRemaining));
  // The game has just begun, so depending on the frames stepped either 60 or 59 may be showing.
  EXPECT_TRUE(seconds->text == "59" || seconds->text == "60") << seconds->text;
  // Set just above a whole second to see the rounding: one tick of 0.1 s leaves 12.25, shown as
  // 13, and 0.3 s more leaves 11.95, shown as 12.
  clock->timeRemaining = 12.35f;
  game.Seconds(0.1);  // one tick
  EXPECT_EQ(seconds->text, "13");
  game.Seconds(0.3);
  EXPECT_EQ(seconds->text, "12");
}

// Compares the words of the hint with the running game in both directions: a hint that names a
// clock needs one, and a clock that is running must be named. The same holds for the refill and
// the harder shapes.
TEST_P(ModeScreensTest, TheModeScreenTellsHowTheModeReallyPlays) {
  const std::string hint = SelectMode::ModeHint(GetParam().mode);
  ASSERT_FALSE(hint.empty());
  const GamePlay& play = GamePlay::Checked();
  const BlockShapeSpawner& spawner = *BlockShapeSpawner::FindExisting();
  // Judged by what is on screen, not by the mode's own rule, so a clock left visible by mistake
  // would show up.
  const bool clock = play.timeSlider && play.timeSlider->object().activeInHierarchy();
  const bool refilledAtOnce = spawner.keepFilledAlways;
  const bool harderShapes = spawner.ActiveShapeBlockModule == spawner.shapeBlockList_Plus;
  EXPECT_EQ(Says(hint, "clock"), clock) << hint;
  EXPECT_EQ(Says(hint, "at once"), refilledAtOnce) << hint;
  EXPECT_EQ(Says(hint, "trickier shapes"), harderShapes) << hint;

  // The mode screen shows that line under the mode's button.
  Click("Canvas/GamePlay/TopBar/btn-pause");
  ClickButton("btn-modes");
  Engine::Object* button = nullptr;
  for (Engine::Button* b : game.rt.FindObjectsOfType<Engine::Button>())
    if (b->object().name() == SelectMode::ButtonName(GetParam().mode)) button = &b->object();
  ASSERT_NE(button, nullptr);
  // The hint is a child of the mode's button, so the search starts there and cannot find the line
  // of another mode.
  Engine::Object* line = button->Find("Hint");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetComponent<Engine::Text>()->text, hint);
}

// The mode's name becomes the end of the test's name, so a failure tells which mode it was.
INSTANTIATE_TEST_SUITE_P(Modes, ModeScreensTest,
                         ::testing::Values(ModeCase{GameMode::CLASSIC, "CLASSIC"}, ModeCase{GameMode::TIMED, "TIMED"},
                                           ModeCase{GameMode::BLAST, "BLAST"}, ModeCase{GameMode::ADVANCE, "ADVANCE"},
                                           ModeCase{GameMode::CHALLENGE, "CHALLENGE"}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return GameModeName(info.param.mode); });

// A set drops duplicates, so its size equals the number of modes only when no two share a line;
// the count of the empty string rules out a mode without one.
TEST(ModeHints, EveryModeHasALineOfItsOwn) {
  std::set<std::string> lines;
  for (GameMode mode : kAllGameModes) lines.insert(SelectMode::ModeHint(mode));
  EXPECT_EQ(lines.size(), kAllGameModes.size());
  EXPECT_EQ(lines.count(""), 0u);
}

// The cases pin both edges: 0.05 still shows 1, so 0 appears only when time is up, and a negative
// rest shows 0 too. 56.00006 shows 56, so a tiny float remainder does not add a second.
TEST(TimerText, WholeSecondsRoundedUpAndZeroOnlyAtTheEnd) {
  const struct {
    float left;
    const char* shown;
  } cases[] = {{60, "60"},         {59.95f, "60"}, {59.0f, "59"}, {56.00006f, "56"}, {37.9f, "38"},
               {0.05f, "1"},       {0, "0"},       {-0.1f, "0"}};
  for (const auto& c : cases) EXPECT_EQ(Timer::SecondsText(c.left), c.shown) << c.left;
}

}  // namespace
}  // namespace Project::Game
