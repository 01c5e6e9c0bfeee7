// The game's moments that report to analytics, played in the real game scene: the level end at the
// counted games, and the coin rescue's reports whether or not the coins are there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "game/foundation/reference_helper.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/game_over.h"
#include "game/shapes/new_record_popup.h"
#include "game/shapes/popup_over.h"
#include "tests/support/play_world.h"

namespace Project::Game {
namespace {
using TestSupport::PlayWorld;

// Only the empty cells are filled, so this can run over a board in play; afterwards none of the
// 100 cells can take a shape.
void FillAll(PlayWorld& w) {
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      if (!w.Cell(r, c).isFilled) w.Fill(r, c);
}

// The full board makes the spawner's check end the game. The ASSERT leaves only this helper, so a
// failure here does not by itself stop the test that called it.
void LoseToTheGameOverScreen(PlayWorld& w) {
  FillAll(w);
  w.spawner().CheckOnBoardShapeStatus();
  w.game.Seconds(0.5 + 1.9 + 1.1);
  ASSERT_EQ(StackManager::Checked().Names(), (std::vector<std::string>{"GamePlay", "GameOver"}));
  if (NewRecordPopup* record = NewRecordPopup::FindExisting()) record->OnCloseButtonPressed();
  w.game.rt.StepFrames(1);
}

// The events sent so far, by name and first parameter ("NO_MOVE coin").
std::vector<std::string> Sent(PlayWorld& w) {
  // Settling first lets reports that still wait for their check arrive. Taking them empties the
  // list, so a call whose result is ignored drops whatever was sent before the step under test.
  w.game.analytics.Settle(5);
  std::vector<std::string> out;
  for (const auto& e : w.game.analytics.TakeSent().events) {
    std::string first;
    // Only a non-empty text is added; an event whose first parameter is a number keeps its bare
    // name.
    if (!e.parameters.empty())
      if (const auto* text = std::get_if<std::string>(&e.parameters[0].value); text && !text->empty()) first = " " + *text;
    out.push_back(e.name + first);
  }
  return out;
}

int Count(const std::vector<std::string>& events, const std::string& name) {
  int n = 0;
  // rfind from position 0 is a prefix test, so the name still matches when a first parameter
  // follows it.
  for (const auto& e : events) n += e.rfind(name, 0) == 0 ? 1 : 0;
  return n;
}

TEST(AnalyticsCallSites, ALevelEndIsReportedOnlyAtTheCountedGames) {
  const struct {
    int games;
    bool reported;
  } cases[] = {{3, true}, {4, false}, {5, true}, {10, true}, {50, true}, {100, true}, {500, true}, {501, false}};
  for (const auto& c : cases) {
    PlayWorld w;
    // Row 3 starts from a stored 2, because the next call counts the game being played.
    Engine::Prefs::Current().SetInt("reset_time", c.games - 1);
    ReferenceHelper::Checked().SetCountResetTime();
    Sent(w);  // the start's reports
    LoseToTheGameOverScreen(w);
    const std::vector<std::string> events = Sent(w);
    EXPECT_EQ(Count(events, "level_completed"), c.reported ? 1 : 0) << c.games;
    EXPECT_EQ(Engine::Prefs::Current().GetInt("total_level_completed", 0), c.reported ? 1 : 0) << c.games;
  }
}

TEST(AnalyticsCallSites, TheCoinRescueReportsItsSpendAndNoMoveEvenWithoutTheCoins) {
  const struct {
    int coins;
    std::vector<std::string> sent;
    int noMoveAfter;
  } cases[] = {
      {99, {"BUTTON_TRACKING", "NO_MOVE coin"}, 0},
      {100, {"BUTTON_TRACKING", "NO_MOVE coin", "NO_MOVE reward"}, 1},
  };
  for (const auto& c : cases) {
    PlayWorld w;
    LoseToTheGameOverScreen(w);
    Engine::Prefs::Current().SetInt("Coin", c.coins);
    GameOver::Checked().OnRescueCoinsButtonPressed();
    w.game.rt.StepFrames(1);
    PopupOver* popup = PopupOver::Instance.get();
    ASSERT_NE(popup, nullptr);
    // Drops the reports of the loss and of opening the popup, which leaves RescueCoin's own for
    // the exact comparison below.
    Sent(w);
    popup->RescueCoin();
    w.game.Seconds(2.5);
    EXPECT_EQ(Sent(w), c.sent) << c.coins;
    // The spend is recorded with 99 coins as with 100; only the second row moves the no-move
    // count, from 0 to 1.
    EXPECT_EQ(Engine::Prefs::Current().GetInt("total_gold_spend", -1), 100) << c.coins;
    EXPECT_EQ(Engine::Prefs::Current().GetInt("total_of_no_move", 0), c.noMoveAfter) << c.coins;
  }
}

}  // namespace
}  // namespace Project::Game
