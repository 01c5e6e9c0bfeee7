/*
 * Plays the game-over popup on top of a running game: score, best score, coin reward, record
 * popup, buttons and review control. OpenGameOver puts the popup on the stack, then a test calls
 * SetLevelScore or a button handler, or sends pointer events to the centre of a control, and steps
 * frames until the effect shows. Results are read from the labels, the saved prefs, the coin
 * balance and the stack. Touch and game mode are static, so tests set them by hand.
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
#include "game/shapes/new_record_popup.h"
#include "game/shapes/review_board_controller.h"
#include "tests/support/play_world.h"

using namespace Project::Game;
using TestSupport::PlayWorld;

namespace {
using Names = std::vector<std::string>;

// Needs a PlayWorld, which supplies the stack manager. The frame after the spawn lets the popup
// start up before a test uses it.
GameOver& OpenGameOver(PlayWorld& w) {
  Engine::Object* screen = StackManager::Instance()->SpawnUIScreen("GameOver", true);
  w.game.rt.StepFrames(1);
  return *screen->GetComponent<GameOver>();
}

// Half the size is added to the corner: x 100 and width 40 give 120. The result holds only for the
// current frame, so a control that is still growing must settle first.
Engine::Vec2 Centre(const Engine::Object& o) {
  const Engine::Rect r = o.ScreenRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}
}  // namespace

TEST(GameOverScreen, TheRecordPopupOpensForAFirstGameAndForAScoreThatReachesTheBest) {
  const struct {
    const char* what;
    // No value means that no best score is stored, which differs from a best of 0: a first game
    // that ends with 0 still counts as a record.
    std::optional<int> storedBest;
    int score;
    bool popup;
    int bestAfter;
  } cases[] = {
      {"first game, score 0", std::nullopt, 0, true, 0},
      {"first game", std::nullopt, 340, true, 340},
      {"equal to the best", 500, 500, true, 500},
      {"one short of the best", 500, 499, false, 500},
      {"past the best", 500, 800, true, 800},
  };
  for (const auto& c : cases) {
    PlayWorld w;
    Engine::Prefs& prefs = Engine::Prefs::Current();
    // Stored before the popup opens and the score is handed over, since the comparison needs the
    // old best.
    if (c.storedBest) prefs.SetInt("BestScore_CLASSIC", *c.storedBest);
    GameOver& over = OpenGameOver(w);
    // Read before SetLevelScore, because that call pays out the reward; the difference must be
    // exactly 10.
    const int balance = CurrencyManager::Instance()->GetCoinBalance();
    over.SetLevelScore(c.score, 10);
    w.game.rt.StepFrames(1);
    NewRecordPopup* popup = NewRecordPopup::FindExisting();
    EXPECT_EQ(popup != nullptr, c.popup) << c.what;
    // The default of -1 tells a missing entry from a saved best of 0, which the first case
    // expects.
    EXPECT_EQ(prefs.GetInt("BestScore_CLASSIC", -1), c.bestAfter) << c.what;
    EXPECT_EQ(over.txtScore->text, std::to_string(c.score)) << c.what;
    EXPECT_EQ(over.txtBestScore->text, std::to_string(c.bestAfter)) << c.what;
    EXPECT_EQ(over.txtCoinReward->text, "10") << c.what;
    EXPECT_EQ(CurrencyManager::Instance()->GetCoinBalance() - balance, 10) << c.what;
    EXPECT_EQ(prefs.GetInt("coinBalance", 0), balance + 10) << c.what;
    EXPECT_EQ(prefs.GetInt("timeplay", 0), 1) << c.what;
    if (popup) {
      EXPECT_EQ(popup->newRecordScore->text, std::to_string(c.bestAfter)) << c.what;
      popup->OnCloseButtonPressed();
      w.game.rt.StepFrames(1);
      EXPECT_EQ(NewRecordPopup::FindExisting(), nullptr) << c.what;
    }
  }
}

TEST(GameOverScreen, HoldingTheReviewControlHidesThePanelUntilRelease) {
  PlayWorld w;
  GameOver& over = OpenGameOver(w);
  Engine::Object* review = over.object().Find("WindowContent/Body/Icons/btn-review");
  ASSERT_NE(review, nullptr);
  Engine::EventSystem& events = *Engine::EventSystem::Current();
  const Engine::Vec2 at = Centre(*review);
  events.PointerDown(at);
  w.game.rt.StepFrames(1);
  // The panel is hidden by a scale of 0 and is not switched off. While pressed, the control holds
  // a reference to the panel, and it lets go on release.
  EXPECT_FLOAT_EQ(over.gameOver->localScale.x, 0.0f);
  EXPECT_EQ(review->GetComponent<ReviewBoardController>()->gameOver.get(), over.gameOver.get());
  // A second press while held (another finger) changes nothing.
  Engine::PointerEventData again;
  again.pointerEnter = review;
  review->GetComponent<ReviewBoardController>()->OnPointerDown(again);
  EXPECT_FLOAT_EQ(over.gameOver->localScale.x, 0.0f);
  // A full second shows that the panel comes back on release and not after some time.
  w.game.Seconds(1.0);
  EXPECT_FLOAT_EQ(over.gameOver->localScale.x, 0.0f);
  events.PointerUp(at);
  w.game.rt.StepFrames(1);
  EXPECT_FLOAT_EQ(over.gameOver->localScale.x, 1.0f);
  EXPECT_FALSE(review->GetComponent<ReviewBoardController>()->gameOver);
}

TEST(GameOverScreen, HomeEndsTheFinishedGameAndStartsAClassicOne) {
  PlayWorld w;
  GameController::gameMode = GameMode::TIMED;
  // Gives the finished game a score, so the 0 at the end shows that a new game is running.
  w.score().AddScore(120, false);
  GameOver& over = OpenGameOver(w);
  over.SetLevelScore(120, 10);  // a first game: the record popup is open
  w.game.rt.StepFrames(1);
  ASSERT_NE(NewRecordPopup::FindExisting(), nullptr);
  over.OnHomeButtonPressed();
  w.game.Seconds(0.5);
  EXPECT_EQ(StackManager::Instance()->Names(), (Names{"GamePlay"}));
  EXPECT_EQ(NewRecordPopup::FindExisting(), nullptr);  // it went with its screen
  EXPECT_EQ(GameController::gameMode, GameMode::CLASSIC);
  EXPECT_EQ(w.score().Score, 0);
}

TEST(GameOverScreen, ButtonsDoNothingWhileTouchIsOff) {
  PlayWorld w;
  GameOver& over = OpenGameOver(w);
  // The handlers are called directly, past the event system, so each one has to check this flag
  // itself.
  InputManager::isTouchAvailable = false;
  over.OnHomeButtonPressed();
  over.OnReplayButtonPressed();
  over.OnRewardedVideoButtonPressed();
  over.OnModesButtonPressed();
  w.game.Seconds(0.3);
  // The flag is static, so leaving it off would block input in later tests.
  InputManager::isTouchAvailable = true;
  EXPECT_EQ(StackManager::Instance()->Names(), (Names{"GamePlay", "GameOver"}));
  EXPECT_EQ(w.play().TotalFreeRescueDone, 0);
}

TEST(GameOverScreen, TheRatingStarOpensTheGamesStorePage) {
  PlayWorld w;
  GameOver& over = OpenGameOver(w);
  w.game.Seconds(0.5);  // grown in
  Engine::Object* star = over.object().Find("WindowContent/btn-rate");
  ASSERT_NE(star, nullptr);
  Engine::EventSystem& events = *Engine::EventSystem::Current();
  // Press and release fall in separate frames, at the same point, so that they make one click on
  // the star.
  events.PointerDown(Centre(*star));
  w.game.rt.StepFrames(1);
  events.PointerUp(Centre(*star));
  w.game.rt.StepFrames(1);
  EXPECT_EQ(Engine::Application::LastOpenedURL(), AppSettings::Load().StoreDetailsUrl());
  // Equality alone would also hold if both strings were empty; this check makes sure the address
  // names the game.
  EXPECT_NE(Engine::Application::LastOpenedURL().find("org.example.blockpuzzle"), std::string::npos);
}
