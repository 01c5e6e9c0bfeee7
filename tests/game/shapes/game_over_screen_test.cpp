/*
 * Drives the game-over screen inside a running game and checks what it leaves on its labels, in
 * the prefs and on the screen stack. The record rule is tried first as a plain function, then end
 * to end with stored bests and saved games. The other tests open the screen over live play, most
 * pass it a score or press one of its controls, and then they step time before looking. Prefs have
 * to be written before the scene loads, because the game takes its best and its saved progress
 * from them as it starts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/ui/event_system.h"
#include "game/board/game_mode.h"
#include "game/coins/currency_manager.h"
#include "game/screens/app_settings.h"
#include "game/screens/game_controller.h"
#include "game/screens/input_manager.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/game_over.h"
#include "game/foundation/pref_keys.h"
#include "game/shapes/new_record_popup.h"
#include "game/shapes/rescue.h"
#include "game/shapes/score_manager.h"
#include "game/shapes/review_board_controller.h"
#include "tests/support/game_fixture.h"
#include "tests/support/play_world.h"

using namespace Project::Game;
using TestSupport::PlayWorld;

namespace {
using Names = std::vector<std::string>;

// Returns a reference into the spawned screen, so it is good only while that screen stays open.
// One frame runs first, so that start-up work put off by the spawn is done before a test calls the
// component.
GameOver& OpenGameOver(PlayWorld& w) {
  Engine::Object* screen = StackManager::Checked().SpawnUIScreen("GameOver", true);
  w.game.rt.StepFrames(1);
  return *screen->GetComponent<GameOver>();
}

// The midpoint is where pointer events are aimed: a rectangle at x 100 and 40 wide gives 120. The
// rectangle is read at the moment of the call, so a control that is still growing or moving should
// be left to settle first.
Engine::Vec2 Centre(const Engine::Object& o) {
  const Engine::Rect r = o.ScreenRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}
}  // namespace

// The flag matters for a tie: 800 over 800 is a record with it, while 500 over 500 without it is
// not. It cannot turn a score of 0 into a record.
TEST(GameOverScreen, ARecordIsAScoreAboveTheBestTheGameBeganWith) {
  const struct {
    int score, bestAtStart;
    bool beatenBeforeResume, record;
  } cases[] = {
      {0, 0, false, false},     // nothing scored, first game or not
      {0, 0, true, false},      // not even with a stale flag
      {340, 0, false, true},    // a first game that scored
      {500, 500, false, false}, // a tie
      {499, 500, false, false},
      {501, 500, false, true},
      {800, 800, true, true},   // resumed: the game itself had raised the best it is judged by
  };
  for (const auto& c : cases)
    EXPECT_EQ(GameOver::IsNewRecord(c.score, c.bestAtStart, c.beatenBeforeResume), c.record)
        << c.score << " over " << c.bestAtStart << (c.beatenBeforeResume ? ", resumed past it" : "");
}

namespace {
// A saved classic game of this score on an empty board.
std::string SavedGame(int score) {
  // The ten rows are identical, so one row of ten cells is repeated. The score is the only part of
  // the save that varies between callers.
  std::string rows;
  for (int r = 0; r < 10; ++r) rows += "<Row>-1,-1,-1,-1,-1,-1,-1,-1,-1,-1</Row>";
  return "<SaveGame><ModeName>CLASSIC</ModeName><BlockData>" + rows +
         "</BlockData><ShapeInfo>-1,-1,-1</ShapeInfo><Score>" + std::to_string(score) +
         "</Score><TotalRescueDone>0</TotalRescueDone><TotalFreeRescueDone>0</TotalFreeRescueDone><PlacedBombs />"
         "<RemainingTime>60</RemainingTime><MovesCount>3</MovesCount></SaveGame>";
}
}  // namespace

// Each row plays one whole game: prefs, load, moves, then the screen. In the last row the best is
// 900, the save resumes at 800 and 150 points are played, so 950 beats 900, the popup opens and
// 950 is stored.
TEST(GameOverScreen, TheRecordPopupOpensOnlyForAScoreAboveTheBestTheGameBeganWith) {
  const struct {
    const char* what;
    // An empty optional leaves the key unwritten, which is how a first game differs from one with
    // a stored best.
    std::optional<int> storedBest;  // before the game began
    std::optional<int> resumedAt;   // a saved game of this score was laid out
    bool beatenBeforeResume;        // and its stored flag says it had passed its best
    int played;                     // points scored in this game's moves
    // This is passed to the screen separately from the points played, so a row has to keep it
    // equal to the resumed score plus those points, as in 800 + 50 = 850.
    int score;                      // the final score
    bool popup;
    // The larger of the stored best and the final score, with a missing best counted as 0.
    int bestAfter;
  } cases[] = {
      {"first game, score 0", std::nullopt, std::nullopt, false, 0, 0, false, 0},
      {"first game", std::nullopt, std::nullopt, false, 340, 340, true, 340},
      {"a tie with the best", 500, std::nullopt, false, 500, 500, false, 500},
      {"one short of the best", 500, std::nullopt, false, 499, 499, false, 500},
      {"past the best, which play raised", 500, std::nullopt, false, 800, 800, true, 800},
      {"a score of 0 after others", 500, std::nullopt, false, 0, 0, false, 500},
      {"resumed past its best", 800, 800, true, 0, 800, true, 800},
      {"resumed below the best, ends there", 900, 800, false, 50, 850, false, 900},
      {"resumed below the best, ends above", 900, 800, false, 150, 950, true, 950},
  };
  for (const auto& c : cases) {
    // Each row needs its own fixture: the check below that timeplay is 1 would fail if a row
    // inherited the count of the one before.
    TestSupport::GameFixture game;
    Engine::Prefs& prefs = Engine::Prefs::Current();
    if (c.storedBest) prefs.SetInt("BestScore_CLASSIC", *c.storedBest);
    if (c.resumedAt) prefs.SetString("GameProgressCLASSIC", SavedGame(*c.resumedAt));
    PrefKeys::WriteLowerTrue(PrefKeys::NewBestScore, c.beatenBeforeResume);
    GameController::modeChosenInMenu() = true;
    ASSERT_TRUE(game.Load("MainScene"));
    game.Seconds(1.0);
    ScoreManager& scores = *ScoreManager::FindExisting();
    EXPECT_EQ(scores.Score, c.resumedAt.value_or(0)) << c.what;
    // Play itself raises the stored best, so by the time the screen opens a game of 800 over 500
    // already has 800 stored. Comparing with the stored value at that point would look like a tie.
    if (c.played > 0) scores.AddScore(c.played, false);
    Engine::Object* screen = StackManager::Checked().SpawnUIScreen("GameOver", true);
    game.rt.StepFrames(1);
    GameOver& over = *screen->GetComponent<GameOver>();
    // Read after the screen opens but before the score is set, so the difference checked below is
    // the reward alone.
    const int balance = CurrencyManager::Checked().GetCoinBalance();
    over.SetLevelScore(c.score, 10);
    game.rt.StepFrames(1);
    NewRecordPopup* popup = NewRecordPopup::FindExisting();
    EXPECT_EQ(popup != nullptr, c.popup) << c.what;
    // With -1 as the fallback, the row that expects 0 passes only if the key was really written.
    EXPECT_EQ(prefs.GetInt("BestScore_CLASSIC", -1), c.bestAfter) << c.what;
    EXPECT_EQ(over.txtScore->text, std::to_string(c.score)) << c.what;
    EXPECT_EQ(over.txtBestScore->text, std::to_string(c.bestAfter)) << c.what;
    EXPECT_EQ(over.txtCoinReward->text, "+10") << c.what;
    EXPECT_EQ(CurrencyManager::Checked().GetCoinBalance() - balance, 10) << c.what;
    // The manager's balance and the stored one are checked separately, so a credit that never
    // reached the prefs would show here.
    EXPECT_EQ(prefs.GetInt("coinBalance", 0), balance + 10) << c.what;
    EXPECT_EQ(prefs.GetInt("timeplay", 0), 1) << c.what;
    if (popup) {
      EXPECT_EQ(popup->newRecordScore->text, std::to_string(c.bestAfter)) << c.what;
      popup->OnCloseButtonPressed();
      game.rt.StepFrames(1);
      EXPECT_EQ(NewRecordPopup::FindExisting(), nullptr) << c.what;
    }
    // The mode is static state that outlasts the fixture, so it is set back before the next row
    // loads its scene.
    GameController::gameMode() = GameMode::CLASSIC;
  }
}

TEST(GameOverScreen, TheRewardBalanceShownCountsTheTenItCredits) {
  PlayWorld w;
  Engine::Prefs& prefs = Engine::Prefs::Current();
  GameOver& over = OpenGameOver(w);
  over.SetLevelScore(120, 10);
  w.game.rt.StepFrames(1);
  const int stored = prefs.GetInt("coinBalance", -1);
  EXPECT_EQ(stored, 110);  // a first player's 100, and the game's 10
  EXPECT_EQ(over.txtRewardBalance->text, "Reward coins: " + std::to_string(stored));
  // The Rescue popup's balance is the stored one from its first frame, not a count-up from nothing.
  if (NewRecordPopup* record = NewRecordPopup::FindExisting()) record->OnCloseButtonPressed();
  // Leaves time for the record popup to close before the rescue button is pressed, since a first
  // score of 120 opens that popup.
  w.game.Seconds(0.5);
  over.OnRescueRewardButtonPressed();
  w.game.rt.StepFrames(1);
  Rescue* popup = w.game.rt.FindFirstObjectOfType<Rescue>();
  ASSERT_NE(popup, nullptr);
  Engine::Object* label = popup->object().Find("WindowContent/Body/Balance/CoinText");
  ASSERT_NE(label, nullptr);
  // One frame after the press the label must already read 110. A label counting up from 0 would
  // still be short of it.
  EXPECT_EQ(label->GetComponent<Engine::Text>()->text, std::to_string(stored));
  // A change while it is shown reaches it too.
  CurrencyManager::Checked().AddCoinBalance(40);
  w.game.Seconds(1.0);
  EXPECT_EQ(label->GetComponent<Engine::Text>()->text, std::to_string(prefs.GetInt("coinBalance", -1)));
  // The 110 from before plus the 40 just added, so the screen underneath follows the change as
  // well as the popup.
  EXPECT_EQ(over.txtRewardBalance->text, "Reward coins: 150");
}

TEST(GameOverScreen, HoldingTheReviewControlHidesThePanelUntilRelease) {
  PlayWorld w;
  GameOver& over = OpenGameOver(w);
  Engine::Object* review = over.object().Find("WindowContent/Body/Icons/btn-review");
  ASSERT_NE(review, nullptr);
  Engine::EventSystem& events = *Engine::EventSystem::Current();
  // Taken once, before the press, so the release lands on the same spot even though the panel's
  // scale has gone to 0 by then.
  const Engine::Vec2 at = Centre(*review);
  events.PointerDown(at);
  w.game.rt.StepFrames(1);
  EXPECT_FLOAT_EQ(over.gameOver->localScale.x, 0.0f);
  // The controller holds a reference to the panel while the press lasts and drops it on release,
  // which the last check confirms.
  EXPECT_EQ(review->GetComponent<ReviewBoardController>()->gameOver.get(), over.gameOver.get());
  // A second press while held (another finger) changes nothing.
  Engine::PointerEventData again;
  again.pointerEnter = review;
  // The handler is called directly, past the event system, to stand in for the second finger.
  review->GetComponent<ReviewBoardController>()->OnPointerDown(again);
  EXPECT_FLOAT_EQ(over.gameOver->localScale.x, 0.0f);
  w.game.Seconds(1.0);
  EXPECT_FLOAT_EQ(over.gameOver->localScale.x, 0.0f);
  events.PointerUp(at);
  w.game.rt.StepFrames(1);
  EXPECT_FLOAT_EQ(over.gameOver->localScale.x, 1.0f);
  EXPECT_FALSE(review->GetComponent<ReviewBoardController>()->gameOver);
}

TEST(GameOverScreen, HomeEndsTheFinishedGameAndStartsAClassicOne) {
  PlayWorld w;
  // Starting from another mode makes the final check for CLASSIC mean something: it passes only if
  // Home changed the mode.
  GameController::gameMode() = GameMode::TIMED;
  w.score().AddScore(120, false);
  GameOver& over = OpenGameOver(w);
  over.SetLevelScore(120, 10);  // a first game: the record popup is open
  w.game.rt.StepFrames(1);
  ASSERT_NE(NewRecordPopup::FindExisting(), nullptr);
  over.OnHomeButtonPressed();
  w.game.Seconds(0.5);
  EXPECT_EQ(StackManager::Checked().Names(), (Names{"GamePlay"}));
  EXPECT_EQ(NewRecordPopup::FindExisting(), nullptr);  // it went with its screen
  EXPECT_EQ(GameController::gameMode(), GameMode::CLASSIC);
  EXPECT_EQ(w.score().Score, 0);
}

TEST(GameOverScreen, ButtonsDoNothingWhileTouchIsOff) {
  PlayWorld w;
  GameOver& over = OpenGameOver(w);
  InputManager::isTouchAvailable = false;
  over.OnHomeButtonPressed();
  over.OnReplayButtonPressed();
  over.OnRewardedVideoButtonPressed();
  over.OnModesButtonPressed();
  w.game.Seconds(0.3);
  // Switched back on before the checks because the flag is static and would otherwise stay off for
  // later tests.
  InputManager::isTouchAvailable = true;
  EXPECT_EQ(StackManager::Checked().Names(), (Names{"GamePlay", "GameOver"}));
  EXPECT_EQ(w.play().TotalFreeRescueDone, 0);
}

TEST(GameOverScreen, TheRatingStarOpensTheGamesStorePage) {
  PlayWorld w;
  GameOver& over = OpenGameOver(w);
  w.game.Seconds(0.5);  // grown in
  Engine::Object* star = over.object().Find("WindowContent/btn-rate");
  ASSERT_NE(star, nullptr);
  Engine::EventSystem& events = *Engine::EventSystem::Current();
  events.PointerDown(Centre(*star));
  w.game.rt.StepFrames(1);
  // Press and release fall in separate frames, as a real tap does, and the centre is measured
  // again in case the press changed the button's size.
  events.PointerUp(Centre(*star));
  w.game.rt.StepFrames(1);
  EXPECT_EQ(Engine::Application::LastOpenedURL(), AppSettings::Load().StoreDetailsUrl());
  // The check above compares two values that could both be empty or wrong together. This one ties
  // the opened address to a literal part of it.
  EXPECT_NE(Engine::Application::LastOpenedURL().find("org.example.blockpuzzle"), std::string::npos);
}
