/*
 * Loses games and brings them back, through the rescue methods themselves and through the screens
 * that offer them. Most tests fill the board, let the game's board test find the loss, call the
 * button handlers and then compare the stack of open screens, the balances and the empty cells.
 * The number of empty cells tells which rescue ran: 51 after the instant one, 36 after the cross,
 * 0 after none. Sweeps, popups and adverts take game time, so the waits between the steps matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/automation/automation_driver.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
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
#include "tests/support/ad_world.h"
#include "tests/support/play_world.h"
#include "tests/support/state_fit.h"

using Json = nlohmann::json;
using namespace Project::Game;
using TestSupport::AdWorld;
using TestSupport::PlayWorld;

namespace {
using Names = std::vector<std::string>;

// Skips filled cells, so it can also top up a board that a rescue has partly cleared.
void FillAll(PlayWorld& w) {
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      if (!w.Cell(r, c).isFilled) w.Fill(r, c);
}

// The empty cells, as row * 10 + column.
std::vector<int> EmptyCells(PlayWorld& w) {
  // Row 3, column 4 becomes 34. The list is in ascending order like that of CellsWhere, so the two
  // can be compared as vectors.
  std::vector<int> empty;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      if (!w.Cell(r, c).isFilled) empty.push_back(r * 10 + c);
  return empty;
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything.
std::vector<int> CellsWhere(bool (*pick)(int r, int c)) {
  std::vector<int> cells;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      if (pick(r, c)) cells.push_back(r * 10 + c);
  return cells;
}

// The lowest screen comes first and the open one last.
Names Stack() { return StackManager::Instance()->Names(); }

// The continue is paid for with a rewarded video: videos fill, and no other advert covers the game.
void VideosOnly() {
  using Services::AdFormat;
  AdWorld::Install({{AdFormat::Banner, 0}, {AdFormat::Interstitial, 0}, {AdFormat::Native, 0}});
  // Asked for after the advert world is installed, so that this request is answered by it.
  AdManager::instance->RequestRewardedAd();
}

// A full board lost through the real board test, up to the open game-over screen, its record popup closed.
void LoseToTheGameOverScreen(PlayWorld& w) {
  FillAll(w);
  // With every cell filled no shape in the tray fits, and the check starts the game over.
  w.spawner().CheckOnBoardShapeStatus();
  w.game.Seconds(0.5 + 1.9 + 1.1);
  // ASSERT leaves only this helper; the calling test goes on after a failure here.
  ASSERT_EQ(Stack(), (Names{"GamePlay", "GameOver"}));
  // The record popup lies over the screen without being on the stack, and it does not come with
  // every loss.
  if (NewRecordPopup* record = NewRecordPopup::FindExisting()) record->OnCloseButtonPressed();
  w.game.rt.StepFrames(1);
}

// Needs the button's parents to be active too, so one inside a hidden panel does not count as
// shown.
bool ButtonShown(const Engine::Ref<Engine::Button>& b) { return b && b->object().activeInHierarchy(); }
}  // namespace

TEST(Rescue, TheInstantRescueClearsThreeColumnsAndThreeRowsAndScoresSixLines) {
  const struct {
    const char* board;
    bool full;
    std::size_t emptyAfter;
  } cases[] = {{"full", true, 51}, {"empty", false, 100}};
  for (const auto& c : cases) {
    PlayWorld w;
    if (c.full) FillAll(w);
    const int before = w.score().Score;
    // The first column, then the first row: 2 and 5 clear columns 2 to 4 and rows 5 to 7. That is
    // 30 + 30 cells less the 9 where they cross, so 51.
    w.play().InstantRescueAt(2, 5);
    // Read without stepping time: the cells count as empty at once, while the score is looked at
    // only after 0.6 seconds.
    const std::vector<int> empty = EmptyCells(w);
    EXPECT_EQ(empty.size(), c.emptyAfter) << c.board;
    if (c.full) {
      EXPECT_EQ(empty, CellsWhere([](int r, int col) { return (col >= 2 && col <= 4) || (r >= 5 && r <= 7); }));
    }
    EXPECT_GT(w.PiecesInFlight(), 0) << c.board;  // the cleared lines fall, filled or not
    w.game.Seconds(0.6);
    // Six lines give 1800 points, 300 for each, and an empty board earns the same as a full one.
    EXPECT_EQ(w.score().Score - before, 1800) << c.board;
  }
}

TEST(Rescue, TheInstantRescueNeverStartsOnTheLastThreeRowsOrColumns) {
  PlayWorld w;
  // The start is drawn anew each time, so the rule is tried on 40 draws, each on a board filled up
  // again.
  for (int i = 0; i < 40; ++i) {
    FillAll(w);
    w.play().InstantRescue();
    // Columns a..a+2 and rows b..b+2 with a, b in 0..6: the last column and row are full unless crossed.
    int emptyInLastRow = 0, emptyInLastColumn = 0;
    for (int k = 0; k < 10; ++k) {
      emptyInLastRow += !w.Cell(9, k).isFilled;
      emptyInLastColumn += !w.Cell(k, 9).isFilled;
    }
    // The three gaps are where the cleared columns cross the last row. Had the row itself been
    // cleared, there would be 10.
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
  // The cover is lifted first, so a second into the rescue no cell may be empty yet.
  EXPECT_EQ(EmptyCells(w).size(), 0u);  // still sweeping back
  w.game.Seconds(1.0);
  EXPECT_EQ(EmptyCells(w), CellsWhere([](int r, int c) { return r == 4 || r == 5 || c == 4 || c == 5; }));
  // Two rows and two columns of ten make 40 cells, less the 4 counted twice.
  EXPECT_EQ(EmptyCells(w).size(), 36u);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) EXPECT_FLOAT_EQ(w.Cell(r, c).overBlock->fillAmount, 0.0f) << r << "," << c;
  EXPECT_TRUE(w.play().cloneGrid.empty());
  // Leaves time for points that would arrive late, as those of the instant rescue do.
  w.game.Seconds(1.0);
  EXPECT_EQ(w.score().Score, before);
}

TEST(Rescue, AClockThatRanOutGetsThirtySecondsFromEitherRescueAndRunsAgain) {
  for (const bool cross : {false, true}) {
    PlayWorld w;
    GameController::gameMode = GameMode::TIMED;
    Timer& clock = *w.play().timeSlider;
    FillAll(w);
    // Imitates a loss on time by hand: the clock at 0 and stopped, and the reason set to
    // TIME_OVER.
    clock.SetTime(0);
    clock.PauseTimer();
    GamePlayUI::Instance()->currentGameOverReson = GameOverReason::TIME_OVER;
    if (cross) {
      w.play().OnGameOver();
      w.game.Seconds(2.0);
      w.play().GameOverRescue();
      // Just long enough for the cross rescue to restart the clock. It is running again from then
      // on, so a longer wait would find less than 30.
      w.game.Seconds(1.95);
    } else {
      w.play().InstantRescue();
    }
    EXPECT_EQ(clock.GetRemainingTime(), 30) << (cross ? "cross" : "instant");
    EXPECT_TRUE(clock.running) << (cross ? "cross" : "instant");
  }
}

TEST(Rescue, TheFreeRescueIsLeftUntilTheLimitUnlessThereIsNone) {
  // A limit of -1 means no limit, while 0 allows none at all. Otherwise the count must be below
  // the limit: with 2, one done leaves another and two done do not.
  const struct {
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
  EXPECT_EQ(fresh.play().MaxAllowedVideoWatchRescue, 1);
  EXPECT_EQ(fresh.play().MaxAllowedRescuePerGame, 2);
}

TEST(Rescue, ContinueGoesBackToTheGameAndASecondLossRunsTheGameOverAgain) {
  PlayWorld w;
  VideosOnly();
  LoseToTheGameOverScreen(w);
  GameOver* over = GameOver::Instance();
  ASSERT_TRUE(ButtonShown(over->btnContinue));
  // With the limit of one lifted, a second press that led to a second rescue would not be held
  // back by it, and the count of 1 checked below would fail.
  w.play().MaxAllowedVideoWatchRescue = -1;
  over->OnRewardedVideoButtonPressed();
  over->OnRewardedVideoButtonPressed();  // a second press while the video comes changes nothing
  ASSERT_TRUE(AdWorld::WaitForScreen(w.game));
  EXPECT_EQ(Stack(), (Names{"GamePlay", "GameOver"})) << "no rescue before the reward";
  // Lets the video run until the reward is due. The stack then shows the game again although the
  // advert has not been closed yet.
  w.game.Seconds(5.1);
  EXPECT_EQ(Stack(), (Names{"GamePlay"}));
  EXPECT_TRUE(AdWorld::WatchAndClose(w.game, 0));
  EXPECT_EQ(w.play().TotalFreeRescueDone, 1);
  // Puts the game's own limit back, so that the one rescue done has used it up by the second loss.
  w.play().MaxAllowedVideoWatchRescue = 1;
  // The signs of the loss must be taken back in the game, in the screen and in the preferences, as
  // the same game is lost once more below.
  EXPECT_FALSE(w.play().lostBoard);
  EXPECT_FALSE(w.play().gameOverRunning);
  EXPECT_FALSE(GamePlayUI::Instance()->currentGameOverReson.has_value());
  EXPECT_EQ(Engine::Prefs::Current().GetString("Game_Over", ""), "Continue");
  w.game.Seconds(1.0);
  // The free continue is the instant rescue, hence 51 and not the 36 of the paid ones.
  EXPECT_EQ(EmptyCells(w).size(), 51u);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) EXPECT_FLOAT_EQ(w.Cell(r, c).overBlock->fillAmount, 0.0f);
  for (ShapeInfo* shape : w.spawner().TrayShapes()) EXPECT_TRUE(shape->imageTransform->raycastTarget);

  LoseToTheGameOverScreen(w);
  // Both numbers grow by one with each game over, and this is the second.
  EXPECT_EQ(Engine::Prefs::Current().GetInt("reset_time", 0), 2);
  EXPECT_EQ(Engine::Prefs::Current().GetInt("timeplay", 0), 2);
  over = GameOver::Instance();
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
    CurrencyManager* bank = CurrencyManager::Instance();
    // Empties the account first, so the balance is exactly the case's value whatever it held
    // before.
    bank->deductBalance(bank->GetCoinBalance());
    bank->AddCoinBalance(c.balance);
    GameOver::Instance()->OnRescueRewardButtonPressed();
    ASSERT_EQ(Stack(), (Names{"GamePlay", "GameOver", "Rescue"}));
    w.game.rt.StepFrames(1);
    Rescue* popup = w.game.rt.FindFirstObjectOfType<Rescue>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->btnWatchVideo->interactable);  // the free rescue is still left
    popup->OnRescueUsingCoins();
    w.game.rt.StepFrames(1);
    EXPECT_EQ(bank->GetCoinBalance(), c.rescued ? 0 : c.balance) << c.balance;
    // When short, the popup closes without a rescue and the game-over screen stays; the 150 are
    // kept.
    EXPECT_EQ(Stack(), (c.rescued ? Names{"GamePlay"} : Names{"GamePlay", "GameOver"})) << c.balance;
    EXPECT_EQ(w.play().TotalRescueDone, c.rescued ? 1 : 0);
    // Time for the cross rescue to lift the cover and clear its 36 cells.
    w.game.Seconds(2.3);
    EXPECT_EQ(EmptyCells(w).size(), c.rescued ? 36u : 0u) << c.balance;
  }
}

TEST(Rescue, TheRescuePopupShowsWhyTheGameWasLostAndOffersTheFreeRescueOnlyWhileItIsLeft) {
  const struct {
    GameOverReason reason;
    int freeDone;
    const char* text;
    bool video;
  } cases[] = {{GameOverReason::OUT_OF_MOVES, 0, "No more moves", true},
               {GameOverReason::TIME_OVER, 1, "Time's up!", false},
               {GameOverReason::BOMB_COUNTER_ZERO, 0, "The bomb went off!", true}};
  for (const auto& c : cases) {
    PlayWorld w;
    LoseToTheGameOverScreen(w);
    // A full board is lost for want of moves, so the other reasons are written in by hand. This
    // must happen before the popup opens, as it shows the reason found then.
    GamePlayUI::Instance()->currentGameOverReson = c.reason;
    // One free rescue done reaches the limit of 1, so the video button can no longer be pressed.
    w.play().TotalFreeRescueDone = c.freeDone;
    GameOver::Instance()->OnRescueRewardButtonPressed();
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
  GameOver::Instance()->OnRescueRewardButtonPressed();
  w.game.rt.StepFrames(1);
  w.game.rt.FindFirstObjectOfType<Rescue>()->OnCloseButtonPressed();
  w.game.Seconds(0.3);  // it shrinks away first
  EXPECT_EQ(Stack(), (Names{"GamePlay", "GameOver"}));
  // The popup must be gone from the scene as well, not merely from the stack.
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
    // Set after the loss, so nothing written on the way there changes the amount.
    Engine::Prefs::Current().SetInt("Coin", c.coins);
    Engine::Text& bar = w.game.rt.ActiveScene().CreateObject("CoinText").AddComponent<Engine::Text>();
    bar.text = std::to_string(c.coins);
    // The test puts in a text of its own, so that it can read what the spending writes to the bar.
    GamePlayUI::Instance()->coinText = &bar;
    GameOver::Instance()->OnRescueCoinsButtonPressed();
    w.game.rt.StepFrames(1);
    PopupOver* popup = PopupOver::Instance.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->needCoin->activeSelf());
    EXPECT_EQ(Stack(), (Names{"GamePlay", "GameOver", "PopupOver"}));
    popup->RescueCoin();
    w.game.rt.StepFrames(1);
    EXPECT_EQ(Engine::Prefs::Current().GetInt("Coin", -1), c.rescued ? 0 : 99) << c.coins;
    // The pointer still holds after one frame because the popup shrinks before it goes. After the
    // longer wait below, only the static Instance is asked.
    EXPECT_EQ(popup->needCoin->activeSelf(), !c.rescued) << c.coins;
    EXPECT_EQ(bar.text, c.rescued ? "0" : "99") << c.coins;  // the gameplay bar follows the spend
    // Unlike the reward popup, this one stays open when the coins are short and shows its notice.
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
  GameOver::Instance()->OnRescueCoinsButtonPressed();
  w.game.rt.StepFrames(1);
  StackManager::Instance()->OnBackButtonPressed();
  w.game.Seconds(0.3);
  EXPECT_EQ(Stack(), (Names{"GamePlay", "GameOver"}));
  // The reference must be empty after closing, or the next press could bring back the popup that
  // was closed.
  EXPECT_FALSE(PopupOver::Instance);
  GameOver::Instance()->OnRescueCoinsButtonPressed();
  w.game.rt.StepFrames(1);
  ASSERT_TRUE(PopupOver::Instance);
  EXPECT_TRUE(PopupOver::Instance->object().activeInHierarchy());
  EXPECT_EQ(Stack(), (Names{"GamePlay", "GameOver", "PopupOver"}));
}

TEST(Rescue, PaidRescuesStopAtTheLimitOfTheGame) {
  PlayWorld w;
  LoseToTheGameOverScreen(w);
  w.play().TotalRescueDone = 2;
  GameOver* over = GameOver::Instance();
  // The count was changed by hand after the screen had opened, so the buttons have to be worked
  // out again.
  over->RefreshRescueButtons();
  EXPECT_FALSE(ButtonShown(over->btnRescueCoins));
  EXPECT_FALSE(ButtonShown(over->btnRescueReward));
  // More than the price of 100, so a refusal can come only from the limit.
  Engine::Prefs::Current().SetInt("Coin", 500);
  over->OnRescueCoinsButtonPressed();
  // Called directly although both buttons are hidden: the handlers have to keep to the limit
  // themselves.
  over->OnRescueRewardButtonPressed();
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
  // Commands and answers go through JSON text both ways, as they would for a caller outside the
  // program.
  auto send = [&](const Json& command) { return Json::parse(driver.Handle(command.dump())); };
  // A cell of -1 is empty; each other value counts as filled.
  auto filled = [](const Json& state) {
    int n = 0;
    for (const Json& row : state["board"])
      for (const Json& cell : row) n += cell != -1;
    return n;
  };
  // Places the first shape that fits until the state names a reason for the game over, and returns
  // the number of moves. The bound of 2000 rounds ends the loop if no loss comes.
  auto playToTheEnd = [&] {
    int moves = 0;
    Json state = send({{"cmd", "state"}})["state"];
    for (int guard = 0; state["gameOverReason"].is_null() && guard < 2000; ++guard) {
      if (auto fit = TestSupport::FirstFit(state)) {
        EXPECT_EQ(send({{"cmd", "place"}, {"slot", (*fit)[0]}, {"row", (*fit)[1]}, {"col", (*fit)[2]}})["placed"], true);
        ++moves;
      } else {
        // Nothing fits at the moment, so time goes on until the board has changed or the game
        // notices the loss.
        send({{"cmd", "step"}, {"seconds", 0.5}});
      }
      state = send({{"cmd", "state"}})["state"];
    }
    // The reason is set before the screen is up; four seconds let the game-over screen open.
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
  // The rescue has to leave fewer filled cells than the loss did, whichever cells the play had
  // filled.
  EXPECT_LT(filled(state), filledAtLoss);

  EXPECT_GT(playToTheEnd(), 0);  // play goes on, to another loss
  state = send({{"cmd", "state"}})["state"];
  EXPECT_EQ(state["stack"], Json::parse(R"(["GamePlay","GameOver"])"));
  EXPECT_EQ(send({{"cmd", "get_pref"}, {"key", "reset_time"}})["int"], 2);
  // The click is refused because the button is no longer offered after the second loss.
  EXPECT_EQ(send({{"cmd", "click"}, {"object", "btn-continue"}})["ok"], false);  // one free rescue a game
  // The registrations are static and would otherwise stay in place for the tests that follow.
  Engine::AutomationDriver::ResetRegistrations();
}
