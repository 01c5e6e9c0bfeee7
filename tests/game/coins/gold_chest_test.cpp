// The gold chest on the board: where it may stand, when it comes, what clears and what claims it.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "game/board/block.h"
#include "game/coins/popup_coin.h"
#include "game/coins/timer_controller.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_play_ui.h"
#include "game/tutorial/data_tutorial_controller.h"
#include "tests/support/play_world.h"

using namespace Project::Game;
using TestSupport::PlayWorld;

namespace {
using Cell = std::pair<int, int>;

// The list is rebuilt from the board first, so the answer fits cells filled or cleared just
// before. As a set it says which cells qualify, not in which order the game lists them.
std::set<Cell> Candidates(GamePlay& play) {
  play.RecheckFilledBlock();
  std::set<Cell> out;
  for (const auto& ref : play.filledBlock)
    if (const Block* b = ref.get()) out.insert({b->rowID, b->columnID});
  return out;
}

// Empty when the game has no chest cell, so a test can compare the position and its absence in one
// expression.
std::optional<Cell> Chest(GamePlay& play) {
  if (const Block* b = play.ChestCell()) return Cell{b->rowID, b->columnID};
  return std::nullopt;
}

// Counts the active reward buttons over the whole grid instead of asking for the chest cell, so a
// button left on at an old place would show up as a second chest.
int ChestsShown(GamePlay& play) {
  int n = 0;
  for (const auto& ref : play.blockGrid)
    if (const Block* b = ref.get()) n += b->rewardButton->object().activeSelf();
  return n;
}

// The gift is due now: as when the main countdown runs out.
void GiftDue(PlayWorld& w) {
  TimerController* timer = TimerController::instance.get();
  // The end time is moved to the present instead of stepping through five minutes. The frames that
  // follow let the timer notice it and the board respond.
  timer->timeToFinishMain = Engine::Time::unscaledTime();
  w.game.rt.StepFrames(2);
}
}  // namespace

TEST(GoldChest, StandsOnlyOnAFilledCellOffTheEdgesAndNeverOnABomb) {
  PlayWorld w;
  const struct {
    const char* what;
    std::vector<Cell> filled;
    std::vector<Cell> bombs;
    std::set<Cell> candidates;
  } cases[] = {
      {"an empty board", {}, {}, {}},
      {"edges only", {{0, 0}, {0, 5}, {9, 9}, {4, 0}, {5, 9}, {9, 3}}, {}, {}},
      {"inner cells, board order", {{8, 8}, {1, 1}, {0, 4}, {4, 5}}, {}, {{1, 1}, {4, 5}, {8, 8}}},
      {"a bomb", {{3, 3}}, {{5, 5}}, {{3, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one world, so the board is emptied before each or cells of the case before
    // would count as candidates.
    for (int r = 0; r < 10; ++r)
      for (int col = 0; col < 10; ++col) w.Cell(r, col).ClearBlock();
    for (auto [r, col] : c.filled) w.Fill(r, col);
    for (auto [r, col] : c.bombs) w.Cell(r, col).ConvertToBomb(5);
    EXPECT_EQ(Candidates(w.play()), c.candidates);
    for (auto [r, col] : c.bombs) w.Cell(r, col).ClearBlock();
  }
}

TEST(GoldChest, ABoardWithoutACandidateWaitsAndGetsTheChestOnceAnInnerCellIsFilled) {
  PlayWorld w;
  w.Fill(0, 3);
  w.Fill(9, 9);
  GiftDue(w);
  // Both filled cells lie on an edge. Five seconds cover more than one of the 2 s looks, so the
  // chest is held back repeatedly and not just once.
  w.game.Seconds(5);
  EXPECT_EQ(ChestsShown(w.play()), 0) << "no place for it: no chest";
  w.Fill(6, 2);
  w.game.Seconds(2.1);  // looked at again every 2 s
  EXPECT_EQ(Chest(w.play()), (Cell{6, 2}));
  EXPECT_EQ(ChestsShown(w.play()), 1);
}

TEST(GoldChest, WithTwoCandidatesItIsAlwaysTheFirstAndASecondStartMovesIt) {
  for (unsigned long long seed : {1ull, 2ull, 3ull, 4ull}) {
    SCOPED_TRACE(seed);
    PlayWorld w(seed);
    // The later cell is filled first, so the expected (2, 6) shows that the order on the board
    // counts and not the order of filling.
    w.Fill(7, 4);
    w.Fill(2, 6);
    GiftDue(w);
    EXPECT_EQ(Chest(w.play()), (Cell{2, 6})) << "the first in board order";
  }
  PlayWorld w;
  // Columns 1 to 8 of row 4 give eight candidates. The last, (4, 8), is left out of the choice, so
  // seven remain. With two candidates the same rule leaves only the first, whatever the seed.
  for (int c = 1; c < 9; ++c) w.Fill(4, c);
  std::set<Cell> seen;
  for (int start = 0; start < 12; ++start) {
    // A chest from the start before still stands here, so the count of one also shows that the old
    // button was switched off.
    w.play().CheckButtonReward(true);
    w.game.rt.StepFrames(2);
    ASSERT_EQ(ChestsShown(w.play()), 1) << "one chest, wherever it went";
    seen.insert(*Chest(w.play()));
  }
  EXPECT_GT(seen.size(), 1u) << "a new start chooses again";
  EXPECT_EQ(seen.count(Cell{4, 8}), 0u) << "the last candidate is never chosen";
}

TEST(GoldChest, ItWaitsForTheHeldShapeToBeDropped) {
  PlayWorld w;
  w.Fill(5, 5);
  w.Put(0, 0);
  w.Hold(0, 8, 2);
  GiftDue(w);
  w.game.Seconds(1);
  EXPECT_EQ(ChestsShown(w.play()), 0) << "not while a shape is held";
  w.Release();
  w.game.rt.StepFrames(2);
  EXPECT_EQ(ChestsShown(w.play()), 1);
}

TEST(GoldChest, ClearingItsLineStartsTheTwoMinuteCountdownAndANewChestComesThen) {
  PlayWorld w;
  // Only column 0 of row 3 is open, and (3, 9) is on the edge, so the chest must stand in columns
  // 1 to 8 of this row and go when the row is cleared.
  for (int c = 1; c < 10; ++c) w.Fill(3, c);
  GiftDue(w);
  ASSERT_TRUE(Chest(w.play()));
  ASSERT_EQ(Chest(w.play())->first, 3);
  w.Put(0, 0);
  ASSERT_EQ(w.Place(0, 3, 0)["lines"].get<int>(), 1);
  TimerController* timer = TimerController::instance.get();
  EXPECT_EQ(ChestsShown(w.play()), 0);
  EXPECT_TRUE(timer->stillCountDownExtra);
  EXPECT_FALSE(timer->stillCountDown);
  // The cleared row left no filled cell, so this one is the only candidate when the extra
  // countdown ends. 119 s and then 1.5 s bring it to 120.5 s.
  w.Fill(6, 6);
  w.game.Seconds(TimerController::kExtraSeconds - 1);
  EXPECT_EQ(ChestsShown(w.play()), 0);
  w.game.Seconds(1.5);
  EXPECT_EQ(Chest(w.play()), (Cell{6, 6}));
}

TEST(GoldChest, TouchingItOpensTheGiftPopupAndAClaimedGiftTakesItOffTheBoard) {
  PlayWorld w;
  w.Fill(5, 5);
  GiftDue(w);
  Block* cell = w.play().ChestCell();
  ASSERT_NE(cell, nullptr);
  w.game.Tap(cell->rewardButton->object());
  PopupCoin& popup = *GamePlayUI::Checked().popupCoinScript.get();
  ASSERT_NE(popup.claimCoinPopup.get(), nullptr);
  EXPECT_TRUE(popup.claimCoinPopup->activeSelf());
  EXPECT_EQ(popup.titleText->text, "SPECIAL GIFT");
  EXPECT_EQ(popup.coinNumText->text, "50");
  EXPECT_TRUE(popup.buttonClaimCoin->interactable);
  // Opening the popup is enough to complete the chest step: it is set in memory and in the store
  // before anything is claimed.
  EXPECT_TRUE(DataTutorialController::instance->completeChest);
  EXPECT_EQ(Engine::Prefs::Current().GetString(PrefKeys::CompleteChest, ""), "true");

  // The credit is given directly, without an advert. The "CountDown" kind belongs to the gift: it
  // takes the chest away, closes the panel and starts the main countdown again.
  popup.SetCoin("CountDown", 50);  // the video granted
  w.game.rt.StepFrames(1);
  EXPECT_EQ(ChestsShown(w.play()), 0) << "a claimed chest cannot be claimed again";
  EXPECT_FALSE(popup.claimCoinPopup->activeSelf());
  EXPECT_TRUE(TimerController::instance->stillCountDown);
}
