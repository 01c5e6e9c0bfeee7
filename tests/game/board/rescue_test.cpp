/*
 * Loses games on purpose, rescues them, and checks what comes back: the cleared lines, the money
 * taken, the clock, the screen stack and the buttons offered. Most tests build a PlayWorld, lose
 * through a shared helper up to the open game-over screen, call the handler of a button, and step
 * game time before they read results. The free continue clears three rows and three columns (51
 * cells of a full board), the rescues from the popups the middle two of each (36 cells). Where a
 * test needs a video, the ad network is installed after the world and before the loss.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/automation/automation_driver.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/board/game_play.h"
#include "game/coins/currency_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/game_play_ui.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/game_over.h"
#include "game/shapes/new_record_popup.h"
#include "game/shapes/popup_over.h"
#include "game/shapes/rescue.h"
#include "game/shapes/shape_info.h"
#include "game/shapes/timer.h"
#include "scenes/scene_catalog.h"
#include "game/ads/ad_manager.h"
#include "game/screens/game_state_report.h"
#include "game/shapes/rescue_video.h"
#include "services/ads/ad_network.h"
#include "services/ads/ad_screen.h"
#include "services/ads/local_ad_network.h"
#include "tests/support/ad_world.h"
#include "tests/support/play_world.h"
#include "tests/support/state_fit.h"

using Json = nlohmann::json;
using namespace Project::Game;
using TestSupport::AdWorld;
using TestSupport::PlayWorld;

namespace {
using Names = std::vector<std::string>;

// Skips cells that are already filled, so it can also top up a board that a rescue has partly
// cleared, as the second loss of a game needs.
void FillAll(PlayWorld& w) {
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      if (!w.Cell(r, c).isFilled) w.Fill(r, c);
}

// The empty cells, as row * 10 + column.
std::vector<int> EmptyCells(PlayWorld& w) {
  std::vector<int> empty;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      if (!w.Cell(r, c).isFilled) empty.push_back(r * 10 + c);
  return empty;
}

// Lists the picked cells in the same order and with the same row * 10 + column numbers as
// EmptyCells, so the two vectors can be compared directly.
std::vector<int> CellsWhere(bool (*pick)(int r, int c)) {
  std::vector<int> cells;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      if (pick(r, c)) cells.push_back(r * 10 + c);
  return cells;
}

Names Stack() { return StackManager::Checked().Names(); }

// The continue is paid for with a rewarded video: videos fill, and no other advert covers the game.
void VideosOnly() {
  using Services::AdFormat;
  // A fill rate of 0 keeps these three formats from ever loading. Rewarded is not in the list and
  // so keeps the rate that AdWorld gives it.
  AdWorld::Install({{AdFormat::Banner, 0}, {AdFormat::Interstitial, 0}, {AdFormat::Native, 0}});
  AdManager::instance->RequestRewardedAd();
}

// A full board lost through the real board test, up to the open game-over screen, its record popup closed.
void LoseToTheGameOverScreen(PlayWorld& w) {
  // The board must be full before the status check below, which is what finds that no tray shape
  // fits and starts the game over.
  FillAll(w);
  w.spawner().CheckOnBoardShapeStatus();
  // The wait adds up to 3.5 seconds. The last 1.1 cover the one second between the end of the
  // sweep and the screen, with a little to spare.
  w.game.Seconds(0.5 + 1.9 + 1.1);
  ASSERT_EQ(Stack(), (Names{"GamePlay", "GameOver"}));
  // The record popup does not appear among the stack names, so it is looked up by itself. A game
  // that set no record has none to close.
  if (NewRecordPopup* record = NewRecordPopup::FindExisting()) record->OnCloseButtonPressed();
  w.game.rt.StepFrames(1);
}

// The reference is tested first, so an unset button counts as not shown. A button that is active
// itself but sits under an inactive parent does not count as shown either.
bool ButtonShown(const Engine::Ref<Engine::Button>& b) { return b && b->object().activeInHierarchy(); }

// Rewarded videos that fill at this rate and fail to show at that one; no other advert covers the game.
Services::LocalAdNetwork& Videos(double fill, double showFailure) {
  using Services::AdFormat;
  Services::LocalAdSettings settings = Services::LocalAdSettings::Parse("{}", "test");
  // A fixed seed makes the network's random draws the same on each run.
  settings.seed = 3;
  for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Native}) {
    // Each format gets a rate here, so nothing is left to the parsed settings: only Rewarded can
    // fill, and with a rate of 0 it cannot either.
    settings.formats[f].fillRate = f == AdFormat::Rewarded ? fill : 0;
    settings.formats[f].latency = 0.25;
  }
  settings.formats[AdFormat::Rewarded].showFailureRate = showFailure;
  auto network = std::make_unique<Services::LocalAdNetwork>(settings);
  // The reference is taken before the pointer is moved away. The move hands over ownership but
  // leaves the object where it is, so the caller can use the reference for as long as this network
  // stays installed.
  Services::LocalAdNetwork& installed = *network;
  Services::AdNetwork::Install(std::move(network));
  AdManager::instance->RequestRewardedAd();
  return installed;
}

// A timed game whose clock runs out, up to the open game-over screen (a game without points: no record).
void RunOutTheClock(PlayWorld& w) {
  // One second is left on the clock and 1.2 are waited for it to run out; the remaining 3.5 are
  // the same wait as after a full board, 4.7 in all.
  w.play().timeSlider->SetTime(1);
  w.game.Seconds(1.2 + 0.5 + 1.9 + 1.1);
  ASSERT_EQ(Stack(), (Names{"GamePlay", "GameOver"}));
  ASSERT_EQ(GamePlayUI::Checked().currentGameOverReson, GameOverReason::TIME_OVER);
  ASSERT_EQ(NewRecordPopup::FindExisting(), nullptr);
}

// The two free rescues: the game-over screen's continue and the Rescue popup's free rescue.
enum class FreeRescue { Continue, Popup };

// Presses a free rescue as its button would and answers the button.
Engine::Button* PressFreeRescue(PlayWorld& w, FreeRescue which) {
  GameOver& over = GameOver::Checked();
  if (which == FreeRescue::Continue) {
    over.OnRewardedVideoButtonPressed();
    return over.btnContinue.get();
  }
  // The free rescue of the popup takes two presses: the first opens the popup, and a frame later
  // the second asks for the video. If no popup opened, the answer is null, which callers must
  // check.
  over.OnRescueRewardButtonPressed();
  w.game.rt.StepFrames(1);
  Rescue* popup = w.game.rt.FindFirstObjectOfType<Rescue>();
  if (!popup) return nullptr;
  popup->OnRescueUsingWatchVideo();
  return popup->btnWatchVideo.get();
}

// The line that says why a free rescue's video brought nothing.
std::string RefusalShown(PlayWorld& w, FreeRescue which) {
  // Each rescue has its own line of text, one on the game-over screen and one on the popup. A
  // popup that is gone reads as an empty text.
  if (which == FreeRescue::Continue) return GameOver::Checked().txtRescueCaption->text;
  Rescue* popup = w.game.rt.FindFirstObjectOfType<Rescue>();
  return popup ? popup->txtVideoNotice->text : "";
}
}  // namespace

TEST(Rescue, TheInstantRescueClearsThreeColumnsAndThreeRowsAndScoresSixLines) {
  const struct {
    const char* board;
    bool full;
    // Three columns and three rows hold 30 + 30 cells, less the 9 where they cross, which makes
    // 51. A board that was empty stays at 100.
    std::size_t emptyAfter;
  } cases[] = {{"full", true, 51}, {"empty", false, 100}};
  for (const auto& c : cases) {
    PlayWorld w;
    if (c.full) FillAll(w);
    const int before = w.score().Score;
    // The first number is the leftmost column and the second the top row, so (2, 5) clears columns
    // 2 to 4 and rows 5 to 7.
    w.play().InstantRescueAt(2, 5);
    const std::vector<int> empty = EmptyCells(w);
    EXPECT_EQ(empty.size(), c.emptyAfter) << c.board;
    if (c.full) {
      EXPECT_EQ(empty, CellsWhere([](int r, int col) { return (col >= 2 && col <= 4) || (r >= 5 && r <= 7); }));
    }
    EXPECT_GT(w.PiecesInFlight(), 0) << c.board;  // the cleared lines fall, filled or not
    w.game.Seconds(0.6);
    // Six lines at 300 points each. The empty board earns the same 1800, so the score goes by
    // lines and not by the cells they held.
    EXPECT_EQ(w.score().Score - before, 1800) << c.board;
  }
}

TEST(Rescue, TheInstantRescueNeverStartsOnTheLastThreeRowsOrColumns) {
  PlayWorld w;
  // InstantRescue picks its own starting place, so one call would show little. The board is filled
  // again before each of the 40 calls to make the counts comparable.
  for (int i = 0; i < 40; ++i) {
    FillAll(w);
    w.play().InstantRescue();
    // Columns a..a+2 and rows b..b+2 with a, b in 0..6: the last column and row are full unless crossed.
    int emptyInLastRow = 0, emptyInLastColumn = 0;
    for (int k = 0; k < 10; ++k) {
      emptyInLastRow += !w.Cell(9, k).isFilled;
      emptyInLastColumn += !w.Cell(k, 9).isFilled;
    }
    // Only the three cleared columns cross the last row. Had the rows started at 7, rows 7 to 9
    // would be cleared and all ten cells here would be empty.
    EXPECT_EQ(emptyInLastRow, 3);
    EXPECT_EQ(emptyInLastColumn, 3);
    EXPECT_EQ(EmptyCells(w).size(), 51u);
  }
}

TEST(Rescue, TheCrossRescueLiftsTheCoverThenClearsTheMiddleRowsAndColumnsWithoutScore) {
  PlayWorld w;
  FillAll(w);
  w.play().OnGameOver();
  w.game.Seconds(2.0);  // the sweep has covered every filled cell
  EXPECT_FLOAT_EQ(w.Cell(9, 9).overBlock->fillAmount, 1.0f);
  const int before = w.score().Score;
  w.play().GameOverRescue();
  w.game.Seconds(1.0);
  EXPECT_EQ(EmptyCells(w).size(), 0u);  // still sweeping back
  w.game.Seconds(1.0);
  EXPECT_EQ(EmptyCells(w), CellsWhere([](int r, int c) { return r == 4 || r == 5 || c == 4 || c == 5; }));
  // Two rows and two columns hold 20 + 20 cells, less the 4 they share, which makes 36.
  EXPECT_EQ(EmptyCells(w).size(), 36u);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) EXPECT_FLOAT_EQ(w.Cell(r, c).overBlock->fillAmount, 0.0f) << r << "," << c;
  EXPECT_TRUE(w.play().cloneGrid.empty());
  // Another second goes by before the score is compared, so that points arriving late would be
  // caught too.
  w.game.Seconds(1.0);
  EXPECT_EQ(w.score().Score, before);
}

TEST(Rescue, AClockThatRanOutGetsThirtySecondsFromEitherRescueAndRunsAgain) {
  for (const bool cross : {false, true}) {
    PlayWorld w;
    GameController::gameMode() = GameMode::TIMED;
    Timer& clock = *w.play().timeSlider;
    FillAll(w);
    // The state after a clock loss is set by hand, with no time left, a stopped clock and the
    // matching reason, so the rescue alone has to set the clock going again.
    clock.SetTime(0);
    clock.PauseTimer();
    GamePlayUI::Checked().currentGameOverReson = GameOverReason::TIME_OVER;
    if (cross) {
      w.play().OnGameOver();
      w.game.Seconds(2.0);
      w.play().GameOverRescue();
      // The cross rescue restarts the clock only near the end of its sweep back. The wait stops
      // just short of two seconds, since a longer one would let the running clock fall below 30.
      w.game.Seconds(1.95);
    } else {
      w.play().InstantRescue();
    }
    EXPECT_EQ(clock.GetRemainingTime(), 30) << (cross ? "cross" : "instant");
    EXPECT_TRUE(clock.running) << (cross ? "cross" : "instant");
  }
}

TEST(Rescue, TheFreeRescueIsLeftUntilTheLimitUnlessThereIsNone) {
  const struct {
    // A max of -1 means no limit, so even 7 done leaves one. Otherwise a rescue is left while done
    // is below max: 1 of 2 is fine, while 2 of 2 and 0 of 0 are used up.
    int max, done;
    bool available;
  } cases[] = {{-1, 0, true}, {-1, 7, true}, {2, 0, true}, {2, 1, true}, {2, 2, false}, {1, 1, false}, {0, 0, false}};
  PlayWorld w;
  for (const auto& c : cases) {
    w.play().MaxAllowedVideoWatchRescue = c.max;
    w.play().TotalFreeRescueDone = c.done;
    EXPECT_EQ(w.play().isFreeRescueAvailable(), c.available) << c.max << " " << c.done;
  }
  // The game's own limits: one free rescue, two paid ones.
  PlayWorld fresh;
  // The limits are read from a second world, because the loop has overwritten the video limit of
  // the first.
  EXPECT_EQ(fresh.play().MaxAllowedVideoWatchRescue, 1);
  EXPECT_EQ(fresh.play().MaxAllowedRescuePerGame, 2);
}

TEST(Rescue, ContinueGoesBackToTheGameAndASecondLossRunsTheGameOverAgain) {
  PlayWorld w;
  VideosOnly();
  LoseToTheGameOverScreen(w);
  GameOver* over = &GameOver::Checked();
  ASSERT_TRUE(ButtonShown(over->btnContinue));
  // The limit is lifted for the two presses. With the usual limit of one, a second press that
  // wrongly counted could be hidden by the limit; without it, the count below would read 2.
  w.play().MaxAllowedVideoWatchRescue = -1;
  over->OnRewardedVideoButtonPressed();
  over->OnRewardedVideoButtonPressed();  // a second press while the video comes changes nothing
  ASSERT_TRUE(AdWorld::WaitForScreen(w.game));
  EXPECT_EQ(Stack(), (Names{"GamePlay", "GameOver"})) << "no rescue before the reward";
  w.game.Seconds(5.1);  // granted, and still on screen
  EXPECT_EQ(Stack(), (Names{"GamePlay", "GameOver"})) << "nothing rescues behind the video";
  // The video has already run for 5.1 seconds and granted its reward, so no further watching is
  // asked for. The rescue comes with the close.
  EXPECT_TRUE(AdWorld::WatchAndClose(w.game, 0));
  EXPECT_EQ(Stack(), (Names{"GamePlay"}));
  EXPECT_EQ(w.play().TotalFreeRescueDone, 1);
  // The limit goes back to one, so that the second loss finds the free rescue used up.
  w.play().MaxAllowedVideoWatchRescue = 1;
  // The marks of the first loss have to be taken back, since play is going on and the next loss
  // must be able to set them anew.
  EXPECT_FALSE(w.play().lostBoard);
  EXPECT_FALSE(w.play().gameOverRunning);
  EXPECT_FALSE(GamePlayUI::Checked().currentGameOverReson.has_value());
  EXPECT_EQ(Engine::Prefs::Current().GetString("Game_Over", ""), "Continue");
  w.game.Seconds(1.0);
  // 51 empty cells show that the continue ran the instant rescue; the cross rescue would leave 36.
  EXPECT_EQ(EmptyCells(w).size(), 51u);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) EXPECT_FLOAT_EQ(w.Cell(r, c).overBlock->fillAmount, 0.0f);
  // The tray shapes must take touches again, or the player would be back on a board without being
  // able to drag anything.
  for (ShapeInfo* shape : w.spawner().TrayShapes()) EXPECT_TRUE(shape->imageTransform->raycastTarget);

  LoseToTheGameOverScreen(w);
  // One loss leaves reset_time at 1, so two losses make 2. A higher number would mean that the
  // game over ran more than once for a loss.
  EXPECT_EQ(Engine::Prefs::Current().GetInt("reset_time", 0), 2);
  EXPECT_EQ(Engine::Prefs::Current().GetInt("timeplay", 0), 2);
  // The screen is looked up again, because the continue closed the first one and the old pointer
  // may no longer lead to a live object.
  over = &GameOver::Checked();
  EXPECT_FALSE(ButtonShown(over->btnContinue));  // the one free rescue of the game is used
  EXPECT_TRUE(ButtonShown(over->btnRescueCoins));
  over->OnRewardedVideoButtonPressed();          // and pressing it anyway changes nothing
  EXPECT_EQ(Stack(), (Names{"GamePlay", "GameOver"}));
}

TEST(Rescue, TheRewardBalanceRescueTakesTwoHundredOrDiscardsWhenShort) {
  const struct {
    int balance;
    bool rescued;
  } cases[] = {{150, false}, {200, true}};
  for (const auto& c : cases) {
    PlayWorld w;
    LoseToTheGameOverScreen(w);
    CurrencyManager& bank = CurrencyManager::Checked();
    // The whole balance is taken off before the case's own is added, so the result does not depend
    // on what a new world starts with.
    bank.deductBalance(bank.GetCoinBalance());
    bank.AddCoinBalance(c.balance);
    GameOver::Checked().OnRescueRewardButtonPressed();
    ASSERT_EQ(Stack(), (Names{"GamePlay", "GameOver", "Rescue"}));
    w.game.rt.StepFrames(1);
    Rescue* popup = w.game.rt.FindFirstObjectOfType<Rescue>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->btnWatchVideo->interactable);  // the free rescue is still left
    popup->OnRescueUsingCoins();
    w.game.rt.StepFrames(1);
    EXPECT_EQ(bank.GetCoinBalance(), c.rescued ? 0 : c.balance) << c.balance;
    // When the balance is short the popup closes as well, but only back to the game-over screen.
    // The coin rescue differs here: its popup stays open and shows a notice.
    EXPECT_EQ(Stack(), (c.rescued ? Names{"GamePlay"} : Names{"GamePlay", "GameOver"})) << c.balance;
    EXPECT_EQ(w.play().TotalRescueDone, c.rescued ? 1 : 0);
    // The sweep back takes up to two seconds before the lines go, so the board is read only after
    // 2.3.
    w.game.Seconds(2.3);
    EXPECT_EQ(EmptyCells(w).size(), c.rescued ? 36u : 0u) << c.balance;
  }
}

TEST(Rescue, TheRescuePopupShowsWhyTheGameWasLostAndOffersTheFreeRescueOnlyWhileItIsLeft) {
  const struct {
    GameOverReason reason;
    // The usual limit is one free rescue, so a freeDone of 1 is enough to switch the video button
    // off.
    int freeDone;
    const char* text;
    bool video;
  } cases[] = {{GameOverReason::OUT_OF_MOVES, 0, "No more moves", true},
               {GameOverReason::TIME_OVER, 1, "Time's up!", false},
               {GameOverReason::BOMB_COUNTER_ZERO, 0, "The bomb went off!", true}};
  for (const auto& c : cases) {
    PlayWorld w;
    LoseToTheGameOverScreen(w);
    // The helper always loses by a full board. Its reason is overwritten before the popup opens,
    // so that one kind of loss serves for all three texts.
    GamePlayUI::Checked().currentGameOverReson = c.reason;
    w.play().TotalFreeRescueDone = c.freeDone;
    GameOver::Checked().OnRescueRewardButtonPressed();
    w.game.rt.StepFrames(1);
    Rescue* popup = w.game.rt.FindFirstObjectOfType<Rescue>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtRescueReason->text, c.text);
    EXPECT_EQ(popup->btnWatchVideo->interactable, c.video) << c.text;
  }
}

TEST(Rescue, ClosingTheRescuePopupLeavesTheGameOverScreenUnderIt) {
  PlayWorld w;
  LoseToTheGameOverScreen(w);
  GameOver::Checked().OnRescueRewardButtonPressed();
  w.game.rt.StepFrames(1);
  w.game.rt.FindFirstObjectOfType<Rescue>()->OnCloseButtonPressed();
  w.game.Seconds(0.3);  // it shrinks away first
  EXPECT_EQ(Stack(), (Names{"GamePlay", "GameOver"}));
  EXPECT_EQ(w.game.rt.FindFirstObjectOfType<Rescue>(), nullptr);
  EXPECT_EQ(Engine::Prefs::Current().GetInt("reset_time", 0), 1);  // the game over does not run twice
}

TEST(Rescue, TheCoinRescueTakesAHundredOrShowsTheShortNotice) {
  const struct {
    int coins;
    bool rescued;
  } cases[] = {{99, false}, {100, true}};
  for (const auto& c : cases) {
    PlayWorld w;
    LoseToTheGameOverScreen(w);
    // Coins live in the prefs under "Coin", apart from the reward balance that CurrencyManager
    // keeps.
    Engine::Prefs::Current().SetInt("Coin", c.coins);
    // The test makes its own coin counter and hooks it up to GamePlayUI, so that it can read what
    // the rescue writes to it. It starts with the same number as the prefs.
    Engine::Text& bar = w.game.rt.ActiveScene().CreateObject("CoinText").AddComponent<Engine::Text>();
    bar.text = std::to_string(c.coins);
    GamePlayUI::Checked().coinText = &bar;
    // The handler is called directly, past the button that would be dimmed at 99 coins. The popup
    // therefore opens in both cases, and the payment itself has to check the price.
    GameOver::Checked().OnRescueCoinsButtonPressed();
    w.game.rt.StepFrames(1);
    PopupOver* popup = PopupOver::Instance.get();
    ASSERT_NE(popup, nullptr);
    // The notice is hidden when the popup opens, even at 99 coins; only a payment that fails
    // brings it up.
    EXPECT_FALSE(popup->needCoin->activeSelf());
    EXPECT_EQ(Stack(), (Names{"GamePlay", "GameOver", "PopupOver"}));
    popup->RescueCoin();
    w.game.rt.StepFrames(1);
    EXPECT_EQ(Engine::Prefs::Current().GetInt("Coin", -1), c.rescued ? 0 : 99) << c.coins;
    EXPECT_EQ(popup->needCoin->activeSelf(), !c.rescued) << c.coins;
    EXPECT_EQ(bar.text, c.rescued ? "0" : "99") << c.coins;  // the gameplay bar follows the spend
    EXPECT_EQ(Stack(), (c.rescued ? Names{"GamePlay"} : Names{"GamePlay", "GameOver", "PopupOver"})) << c.coins;
    w.game.Seconds(0.3);
    EXPECT_EQ(static_cast<bool>(PopupOver::Instance), !c.rescued) << c.coins;  // it shrank away
    w.game.Seconds(2.3);
    EXPECT_EQ(EmptyCells(w).size(), c.rescued ? 36u : 0u) << c.coins;
  }
}

TEST(Rescue, TheBackKeyClosesTheCoinRescueAndTheNextOneIsANewPopup) {
  PlayWorld w;
  LoseToTheGameOverScreen(w);
  GameOver::Checked().OnRescueCoinsButtonPressed();
  w.game.rt.StepFrames(1);
  StackManager::Checked().OnBackButtonPressed();
  w.game.Seconds(0.3);
  EXPECT_EQ(Stack(), (Names{"GamePlay", "GameOver"}));
  // Instance has to let go of the closed popup, because the second press below must bring up a
  // live one and not the one that shrank away.
  EXPECT_FALSE(PopupOver::Instance);
  GameOver::Checked().OnRescueCoinsButtonPressed();
  w.game.rt.StepFrames(1);
  ASSERT_TRUE(PopupOver::Instance);
  EXPECT_TRUE(PopupOver::Instance->object().activeInHierarchy());
  EXPECT_EQ(Stack(), (Names{"GamePlay", "GameOver", "PopupOver"}));
}

TEST(Rescue, PaidRescuesStopAtTheLimitOfTheGame) {
  PlayWorld w;
  LoseToTheGameOverScreen(w);
  w.play().TotalRescueDone = 2;
  GameOver& over = GameOver::Checked();
  // The count was changed after the screen had opened, so the buttons are brought up to date by
  // hand before they are read.
  over.RefreshRescueButtons();
  EXPECT_FALSE(ButtonShown(over.btnRescueCoins));
  EXPECT_FALSE(ButtonShown(over.btnRescueReward));
  // With 500 coins there is plenty to pay with, so a refused coin rescue can only come from the
  // limit.
  Engine::Prefs::Current().SetInt("Coin", 500);
  over.OnRescueCoinsButtonPressed();
  over.OnRescueRewardButtonPressed();
  w.game.rt.StepFrames(1);
  EXPECT_EQ(Stack(), (Names{"GamePlay", "GameOver"}));
  if (PopupOver* popup = PopupOver::Instance.get()) {
    popup->RescueCoin();  // even when reached some other way
    EXPECT_EQ(Engine::Prefs::Current().GetInt("Coin", 0), 500);
  }
}

TEST(Rescue, ThroughTheDriverALostGameContinuesOnAPartlyClearedBoardAndIsLostAgain) {
  PlayWorld w(5);
  VideosOnly();
  Scenes::RegisterAutomation();
  Engine::AutomationDriver driver(w.game.rt, nullptr);
  // Commands and replies pass through the driver as JSON text, so the test sees only what the
  // driver reports and not the objects behind it.
  auto send = [&](const Json& command) { return Json::parse(driver.Handle(command.dump())); };
  // An empty cell is reported as -1, so the comparison adds 1 for any other value.
  auto filled = [](const Json& state) {
    int n = 0;
    for (const Json& row : state["board"])
      for (const Json& cell : row) n += cell != -1;
    return n;
  };
  // Plays greedily, putting the first shape that fits in the first place found, until the state
  // names a reason for the loss. It returns the number of moves, which lets callers check that
  // there was real play.
  auto playToTheEnd = [&] {
    int moves = 0;
    Json state = send({{"cmd", "state"}})["state"];
    // The guard ends the loop after 2000 rounds, so a game that is never lost makes the later
    // checks fail instead of hanging the test.
    for (int guard = 0; state["gameOverReason"].is_null() && guard < 2000; ++guard) {
      if (auto fit = TestSupport::FirstFit(state)) {
        EXPECT_EQ(send({{"cmd", "place"}, {"slot", (*fit)[0]}, {"row", (*fit)[1]}, {"col", (*fit)[2]}})["placed"], true);
        ++moves;
      } else {
        // With nothing to place, only time can change the state, so half a second is stepped
        // before the game is asked again.
        send({{"cmd", "step"}, {"seconds", 0.5}});
      }
      state = send({{"cmd", "state"}})["state"];
    }
    // The reason is set before the screen is up. Four seconds cover the sweep and the pause that
    // follows it.
    send({{"cmd", "step"}, {"seconds", 4}});
    return moves;
  };

  EXPECT_GT(playToTheEnd(), 5);
  Json state = send({{"cmd", "state"}})["state"];
  ASSERT_EQ(state["stack"], Json::parse(R"(["GamePlay","GameOver"])"));
  const int filledAtLoss = filled(state);
  EXPECT_EQ(send({{"cmd", "click"}, {"object", "btn-close"}})["ok"], true);  // the first game's record
  send({{"cmd", "step"}, {"frames", 2}});
  EXPECT_EQ(send({{"cmd", "click"}, {"object", "btn-continue"}})["ok"], true);
  EXPECT_EQ(send({{"cmd", "ad_wait"}})["ok"], true);
  EXPECT_EQ(send({{"cmd", "ad_close"}})["ok"], true);
  send({{"cmd", "step"}, {"seconds", 1}});
  state = send({{"cmd", "state"}})["state"];
  EXPECT_EQ(state["stack"], Json::parse(R"(["GamePlay"])"));
  EXPECT_TRUE(state["gameOverReason"].is_null());
  // This board was lost without being full, so an exact count such as 51 empty cells cannot be
  // expected; it is enough that fewer cells are filled than at the loss.
  EXPECT_LT(filled(state), filledAtLoss);

  EXPECT_GT(playToTheEnd(), 0);  // play goes on, to another loss
  state = send({{"cmd", "state"}})["state"];
  EXPECT_EQ(state["stack"], Json::parse(R"(["GamePlay","GameOver"])"));
  EXPECT_EQ(send({{"cmd", "get_pref"}, {"key", "reset_time"}})["int"], 2);
  EXPECT_EQ(send({{"cmd", "click"}, {"object", "btn-continue"}})["ok"], false);  // one free rescue a game
  // The registrations belong to the driver class and not to this one driver, so they would
  // otherwise stay behind for the tests that follow.
  Engine::AutomationDriver::ResetRegistrations();
}

TEST(Rescue, BothFreeRescuesComeOnlyAfterAGrantedVideoHasClosed) {
  // The four ways the video can turn out: watched up to its reward, not loaded at all, loaded but
  // failing to open, and closed too soon. Only the first may bring a rescue.
  enum class Video { Granted, NotFilled, FailsToShow, LeftEarly };
  const struct {
    FreeRescue which;
    Video video;
    const char* what;
  } cases[] = {
      {FreeRescue::Continue, Video::Granted, "continue, granted"},
      {FreeRescue::Continue, Video::NotFilled, "continue, no video"},
      {FreeRescue::Continue, Video::FailsToShow, "continue, failed show"},
      {FreeRescue::Continue, Video::LeftEarly, "continue, left early"},
      {FreeRescue::Popup, Video::Granted, "popup, granted"},
      {FreeRescue::Popup, Video::NotFilled, "popup, no video"},
      {FreeRescue::Popup, Video::FailsToShow, "popup, failed show"},
      {FreeRescue::Popup, Video::LeftEarly, "popup, left early"},
  };
  for (const auto& c : cases) {
    PlayWorld w;
    // LeftEarly gets the same working network as Granted; its early close is reported by hand
    // further down.
    Services::LocalAdNetwork& network = Videos(c.video == Video::NotFilled ? 0 : 1, c.video == Video::FailsToShow ? 1 : 0);
    LoseToTheGameOverScreen(w);
    w.game.Seconds(1.0);  // a load the game asked of the earlier network fails, and is asked again of this one
    // The stack as it must stay until a rescue is earned. The popup's free rescue is asked for
    // from the Rescue popup, which therefore remains on top.
    const Names lost = c.which == FreeRescue::Continue ? Names{"GamePlay", "GameOver"}
                                                       : Names{"GamePlay", "GameOver", "Rescue"};
    Engine::Button* button = PressFreeRescue(w, c.which);
    ASSERT_NE(button, nullptr) << c.what;
    EXPECT_EQ(Stack(), lost) << c.what;
    if (c.video == Video::Granted) {
      EXPECT_FALSE(button->interactable) << c.what;  // one video at a time
      ASSERT_TRUE(AdWorld::WaitForScreen(w.game)) << c.what;
      w.game.Seconds(5.1);
      // The reward is already granted while the video is still on screen. This is the moment at
      // which a rescue tied to the reward alone would come too early.
      ASSERT_TRUE(network.Showing() && network.Showing()->Granted()) << c.what;
      EXPECT_EQ(Stack(), lost) << c.what << ": nothing rescues behind the video";
      EXPECT_EQ(EmptyCells(w).size(), 0u) << c.what;
      EXPECT_TRUE(AdWorld::WatchAndClose(w.game, 0)) << c.what;
      EXPECT_EQ(Stack(), (Names{"GamePlay"})) << c.what;
      EXPECT_EQ(w.play().TotalFreeRescueDone, 1) << c.what;
      w.game.Seconds(2.3);
      // The same video leads to different clearings: the continue runs the instant rescue, the
      // popup the cross rescue.
      EXPECT_EQ(EmptyCells(w).size(), c.which == FreeRescue::Continue ? 51u : 36u) << c.what;
      continue;
    }
    // A video that was not filled and one that failed to open give the player the same reason;
    // only leaving early has its own.
    RescueVideo::Refusal refusal = RescueVideo::Refusal::NoVideo;
    if (c.video == Video::LeftEarly) {
      // The network tells of a video closed before its reward, as it does when the player leaves it.
      AdManager::Callback closed = std::move(AdManager::OnRewardAdClosed());
      // Moving out of the slot need not leave it empty, so it is emptied here. The callback then
      // cannot run a second time when the network closes the real video below.
      AdManager::OnRewardAdClosed() = nullptr;
      ASSERT_TRUE(closed) << c.what;
      closed();
      refusal = RescueVideo::Refusal::LeftEarly;
    }
    // Long enough for the refusal to appear and short enough to read it before it goes; after the
    // further 2.5 seconds below it must have gone.
    w.game.Seconds(1.2);
    EXPECT_EQ(RefusalShown(w, c.which), RescueVideo::Reason(refusal)) << c.what;
    EXPECT_TRUE(button->interactable) << c.what << ": the button is offered again";
    // Whatever the network still does with the video changes nothing.
    if (AdWorld::WaitForScreen(w.game, 1)) {
      EXPECT_TRUE(AdWorld::WatchAndClose(w.game, 5.1)) << c.what;
    }
    w.game.Seconds(2.5);
    EXPECT_EQ(Stack(), lost) << c.what;
    EXPECT_EQ(w.play().TotalFreeRescueDone, 0) << c.what;
    EXPECT_EQ(EmptyCells(w).size(), 0u) << c.what;
    EXPECT_NE(RefusalShown(w, c.which), RescueVideo::Reason(refusal)) << c.what << ": the notice goes";
  }
}

TEST(Rescue, APaidRescueAfterTheClockRanOutAddsThirtySecondsAndTheGameGoesOn) {
  const struct {
    GameMode mode;
    bool coins;  // the coin rescue, else the reward-balance one
  } cases[] = {{GameMode::TIMED, true}, {GameMode::TIMED, false}, {GameMode::CHALLENGE, true}, {GameMode::CHALLENGE, false}};
  for (const auto& c : cases) {
    const std::string what = std::string(c.mode == GameMode::TIMED ? "TIMED" : "CHALLENGE") + (c.coins ? " coins" : " reward");
    // The mode is set before the world is built, because RunOutTheClock only shortens the time
    // left and relies on a clock that already runs.
    GameController::gameMode() = c.mode;
    PlayWorld w;
    RunOutTheClock(w);
    // Both purses hold exactly one price, 100 coins and 200 reward coins, so paying from the wrong
    // one would show in the checks below.
    Engine::Prefs::Current().SetInt("Coin", 100);
    CurrencyManager& bank = CurrencyManager::Checked();
    bank.AddCoinBalance(200 - bank.GetCoinBalance());
    GameOver& over = GameOver::Checked();
    if (c.coins) {
      over.OnRescueCoinsButtonPressed();
      w.game.rt.StepFrames(1);
      ASSERT_TRUE(PopupOver::Instance) << what;
      PopupOver::Instance->RescueCoin();
    } else {
      over.OnRescueRewardButtonPressed();
      w.game.rt.StepFrames(1);
      Rescue* popup = w.game.rt.FindFirstObjectOfType<Rescue>();
      ASSERT_NE(popup, nullptr) << what;
      popup->OnRescueUsingCoins();
    }
    w.game.rt.StepFrames(1);
    EXPECT_EQ(Stack(), (Names{"GamePlay"})) << what;
    EXPECT_EQ(Engine::Prefs::Current().GetInt("Coin", -1), c.coins ? 0 : 100) << what;
    EXPECT_EQ(bank.GetCoinBalance(), c.coins ? 200 : 0) << what;
    EXPECT_EQ(w.play().TotalRescueDone, 1) << what;
    w.game.Seconds(2.0);  // the cover is swept back and the middle cleared
    Timer& clock = *w.play().timeSlider;
    // Two seconds after the payment the clock still reads above 29, so it started again only when
    // the sweep back was over. Started at the payment, it would be near 28.
    const float afterRescue = clock.timeRemaining;
    EXPECT_GT(afterRescue, 29.0f) << what;
    EXPECT_LE(afterRescue, 30.0f) << what;
    EXPECT_TRUE(clock.running) << what;
    w.game.Seconds(1.0);
    EXPECT_NEAR(clock.timeRemaining, afterRescue - 1.0f, 0.15f) << what << ": the clock runs on";
    EXPECT_FALSE(GamePlayUI::Checked().currentGameOverReson.has_value()) << what;
    const auto fit = TestSupport::FirstFit(GameStateReport::State());
    ASSERT_TRUE(fit.has_value()) << what;
    EXPECT_EQ(w.Place((*fit)[0], (*fit)[1], (*fit)[2])["placed"], true) << what << ": the game takes moves";
    EXPECT_EQ(Stack(), (Names{"GamePlay"})) << what;
  }
}

TEST(Rescue, APriceTheBalanceCannotPayIsDimmedWithItsReasonAndCannotBePressed) {
  const struct {
    // Each purse is either one short of its price or exactly at it, in all four pairings, which
    // shows that each button follows its own purse and not the other.
    int coins, reward;
  } cases[] = {{99, 199}, {100, 200}, {99, 200}, {100, 199}};
  for (const auto& c : cases) {
    PlayWorld w;
    LoseToTheGameOverScreen(w);
    w.game.Seconds(0.5);  // grown in
    Engine::Prefs::Current().SetInt("Coin", c.coins);
    CurrencyManager& bank = CurrencyManager::Checked();
    bank.AddCoinBalance(c.reward - bank.GetCoinBalance());
    // One frame is enough for the open screen to follow the new balances; nobody calls
    // RefreshRescueButtons here.
    w.game.rt.StepFrames(1);
    GameOver& over = GameOver::Checked();
    const bool coinsOk = c.coins >= 100, rewardOk = c.reward >= 200;
    const std::string what = std::to_string(c.coins) + "/" + std::to_string(c.reward);
    auto alpha = [](const Engine::Button& b) { return Engine::CanvasGroup::AlphaAt(b.object()); };
    EXPECT_EQ(over.btnRescueCoins->interactable, coinsOk) << what;
    EXPECT_EQ(over.btnRescueReward->interactable, rewardOk) << what;
    // Together the two bounds pin a payable button to an alpha of about 1, while a dimmed one must
    // be below 0.5 and still above 0, faded but visible.
    EXPECT_LT(alpha(*over.btnRescueCoins), coinsOk ? 1.01f : 0.5f) << what;
    EXPECT_GT(alpha(*over.btnRescueCoins), coinsOk ? 0.99f : 0.0f) << what;
    EXPECT_LT(alpha(*over.btnRescueReward), rewardOk ? 1.01f : 0.5f) << what;
    EXPECT_EQ(over.txtCoinsBalance->text, "Coins: " + std::to_string(c.coins)) << what;
    EXPECT_EQ(over.txtRewardBalance->text, "Reward coins: " + std::to_string(c.reward)) << what;
    EXPECT_EQ(over.txtCoinsReason->text, coinsOk ? "" : "Needs 100 coins") << what;
    EXPECT_EQ(over.txtRewardReason->text, rewardOk ? "" : "Needs 200 reward coins") << what;

    // A finger on a dimmed price opens nothing; on a payable one, its popup, whose pay button agrees.
    w.game.Tap(over.btnRescueCoins->object());
    w.game.Seconds(0.5);
    EXPECT_EQ(Stack(), (coinsOk ? Names{"GamePlay", "GameOver", "PopupOver"} : Names{"GamePlay", "GameOver"})) << what;
    if (coinsOk) {
      EXPECT_TRUE(PopupOver::Instance->btnPay->interactable) << what;
      EXPECT_EQ(PopupOver::Instance->txtPayReason->text, "") << what;
      // The coin popup is closed again, so that the tap on the reward button below reaches the
      // game-over screen.
      StackManager::Checked().OnBackButtonPressed();
      w.game.Seconds(0.5);
    }
    w.game.Tap(over.btnRescueReward->object());
    w.game.Seconds(0.5);
    EXPECT_EQ(Stack(), (rewardOk ? Names{"GamePlay", "GameOver", "Rescue"} : Names{"GamePlay", "GameOver"})) << what;
    if (rewardOk) {
      Rescue* popup = w.game.rt.FindFirstObjectOfType<Rescue>();
      ASSERT_NE(popup, nullptr) << what;
      EXPECT_TRUE(popup->btnPay->interactable) << what;
      // The balance drops under the price while the popup is open: the pay button follows it.
      bank.deductBalance(1);
      w.game.rt.StepFrames(1);
      EXPECT_FALSE(popup->btnPay->interactable) << what;
      EXPECT_EQ(popup->txtPayReason->text, "Needs 200 reward coins") << what;
      w.game.Tap(popup->btnPay->object());
      w.game.Seconds(0.5);
      EXPECT_EQ(Stack(), (Names{"GamePlay", "GameOver", "Rescue"})) << what << ": a dimmed price takes no press";
    }
  }
}

TEST(Rescue, TheFirstFrameOfPlayAfterEitherRescueShowsNoCoverOnAnyCell) {
  for (const bool cross : {false, true}) {
    const char* what = cross ? "cross" : "instant";
    PlayWorld w;
    LoseToTheGameOverScreen(w);
    EXPECT_FLOAT_EQ(w.Cell(5, 5).overBlock->fillAmount, 1.0f) << what;  // the lost board is greyed
    // The continue and the rescue are called directly, with no video or payment, since only the
    // covers matter here.
    StackManager::Checked().ContinueGameplay();
    if (cross) w.play().GameOverRescue();
    else w.play().InstantRescue();
    // Play goes on once the rescue has cleared its lines (at once, or after the cross rescue's sweep back).
    for (int frame = 0; frame < 180 && w.play().gameOverRunning; ++frame) w.game.rt.StepFrames(1);
    // If the rescue has not finished within the 180 frames of the loop, the test stops here
    // instead of judging covers in the middle of the sweep.
    ASSERT_FALSE(w.play().gameOverRunning) << what;
    w.game.rt.StepFrames(1);
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c) EXPECT_FLOAT_EQ(w.Cell(r, c).overBlock->fillAmount, 0.0f) << what << " " << r << "," << c;
  }
}
