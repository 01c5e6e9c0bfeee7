// Full-screen adverts over a game in play, seen through the driver's commands: the game stands still under
// them and while the app has no focus, the back key is theirs, a video that cannot be shown gives the
// game back, and a return to the app shows one advert however many games were played before.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/automation/automation_driver.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/ui/button.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ads_panel.h"
#include "game/ads/rewarded_video_offers.h"
#include "game/board/game_play.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/application_status.h"
#include "game/screens/game_controller.h"
#include "game/screens/user_current_scene.h"
#include "game/shapes/game_over.h"
#include "game/shapes/timer.h"
#include "scenes/scene_catalog.h"
#include "services/ads/ad_screen.h"
#include "tests/support/ad_world.h"

namespace {
using namespace Project::Game;
using Json = nlohmann::json;
using Services::AdFormat;
using TestSupport::AdWorld;
using Names = std::vector<std::string>;

// A routine on game time: one tick every tenth of a second.
class Ticker : public Engine::Component {
 public:
  int ticks = 0;
  void Begin() { StartRoutine(Count()); }

 private:
  Engine::Routine Count() {
    for (;;) {
      co_await Engine::WaitForSeconds{0.1f};
      ++ticks;
    }
  }
};

class AdvertsInPlay : public ::testing::Test {
 public:  // the case tables drive the fixture
  void TearDown() override {
    driver.reset();
    game.reset();
    Engine::AutomationDriver::ResetRegistrations();
    GameController::gameMode() = GameMode::CLASSIC;
  }
  // A returning player's game of the mode, with adverts that fill after a quarter of a second.
  void Start(GameMode mode, double fill = 1) {
    NewGame();
    network = &AdWorld::Install({{AdFormat::Banner, fill}, {AdFormat::Interstitial, fill},
                                 {AdFormat::Rewarded, fill}, {AdFormat::Native, fill}},
                                0.25);
    std::string problem;
    ASSERT_TRUE(Scenes::SetStartMode(GameModeName(mode), problem)) << problem;
    game->prefs.SetInt(PrefKeys::FirstTime, 1);  // not the very first game, which opens with an advert
    game->Load("MainScene");
    Scenes::RegisterAutomation();
    driver = std::make_unique<Engine::AutomationDriver>(game->rt, nullptr);
    game->Seconds(1);
    ASSERT_NE(GamePlay::FindExisting(), nullptr);
  }
  void NewGame() {
    driver.reset();
    game.reset();
    game = std::make_unique<TestSupport::GameFixture>();
  }
  Json Send(const Json& command) { return Json::parse(driver->Handle(command.dump())); }
  Json State() { return Send({{"cmd", "state"}})["state"]; }
  Names Stack() { return State()["stack"].get<Names>(); }
  Json Showing() { return Send({{"cmd", "ads"}})["showing"]; }
  bool Click(const std::string& name) { return Send({{"cmd", "click"}, {"object", name}})["ok"] == true; }
  void Back() { Send({{"cmd", "back"}}); }
  void Focus(bool on) {
    Send({{"cmd", "focus"}, {"value", on}});
    game->rt.StepFrames(1);
  }
  // Loses the game: the sweep, then its interstitial (when one fills), then "GameOver" a second after.
  void Lose() { GamePlay::Checked().OnGameOver(); }
  // Closes the full-screen advert once it may be closed; false when none came.
  bool CloseAdvert() {
    if (!AdWorld::WaitForScreen(*game, 4)) return false;
    for (int frame = 0; frame < 600 && network->Showing() && !network->Showing()->Closable(); ++frame)
      game->rt.StepFrames(1);
    return AdWorld::WatchAndClose(*game, 0);
  }
  // Loses the game and takes away what covers "GameOver": its interstitial and the record popup.
  void LoseToTheGameOverScreen() {
    Lose();
    game->Seconds(2);
    if (network->Showing() || AdManager::FullScreenAdUp()) {
      ASSERT_TRUE(CloseAdvert());
    }
    game->Seconds(1.2);
    Click("btn-close");  // the record popup of a first game, when there is one
    game->Seconds(0.3);
    ASSERT_EQ(Stack(), (Names{"GamePlay", "GameOver"}));
  }
  static Engine::Button* ContinueButton() {
    GameOver* over = GameOver::FindExisting();
    return over ? over->btnContinue.get() : nullptr;
  }

  std::unique_ptr<TestSupport::GameFixture> game;  // a fresh one for each case of a table
  Services::LocalAdNetwork* network = nullptr;
  std::unique_ptr<Engine::AutomationDriver> driver;
};

// ---- The back key ----

TEST_F(AdvertsInPlay, UnderAFullScreenAdvertTheBackKeyIsTheAdvertsAndNeverReachesTheGame) {
  struct Case {
    const char* what;
    std::function<void(AdvertsInPlay&)> bringUp;  // ends as the advert's cover comes on
    double closable;                              // seconds from the cover until the close button shows
    Names under;                                  // the stack under the advert
    Names after;                                  // the stack once it has closed and play went on
    int rescues;                                  // free rescues the game has had by then
  } cases[] = {
      {"the interstitial of a lost game",
       [](AdvertsInPlay& t) {
         t.Lose();
         for (int frame = 0; frame < 600 && !AdManager::FullScreenAdUp(); ++frame) t.game->rt.StepFrames(1);
       },
       1 + 2, {"GamePlay"}, {"GamePlay", "GameOver"}, 0},
      {"the continue video of the game-over screen",
       [](AdvertsInPlay& t) {
         t.LoseToTheGameOverScreen();
         ASSERT_TRUE(t.Click("btn-continue"));
       },
       1 + 5, {"GamePlay", "GameOver"}, {"GamePlay"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(GameMode::TIMED);
    const GamePlay* play = GamePlay::FindExisting();
    c.bringUp(*this);
    ASSERT_TRUE(AdManager::FullScreenAdUp());
    ASSERT_EQ(Stack(), c.under);
    // On the cover, 1.5 s in (the advert is up, its close button not yet) and just before the close button.
    double elapsed = 0;
    for (const double at : {0.5, 1.5, c.closable - 0.2}) {
      game->Seconds(at - elapsed);
      elapsed = at;
      Back();
      EXPECT_TRUE(AdManager::FullScreenAdUp()) << at << " s";
      EXPECT_EQ(Stack(), c.under) << at << " s: the screens under the advert saw the back key";
      EXPECT_EQ(GamePlay::FindExisting(), play) << at << " s";
    }
    game->Seconds(0.4);
    ASSERT_FALSE(Showing().is_null());
    ASSERT_TRUE(Showing()["closable"].get<bool>());
    Back();
    game->rt.StepFrames(2);
    EXPECT_TRUE(Showing().is_null()) << "with its close button offered, the back key closes the advert";
    EXPECT_FALSE(AdManager::FullScreenAdUp());
    game->Seconds(1.2);
    EXPECT_EQ(Stack(), c.after) << "and nothing else";
    EXPECT_EQ(GamePlay::FindExisting(), play) << "the same game goes on";
    EXPECT_EQ(play->TotalFreeRescueDone, c.rescues);
    // Now the key is the game's again.
    Back();
    game->Seconds(0.5);
    EXPECT_NE(Stack(), c.after);
  }
}

TEST_F(AdvertsInPlay, TheShopsBackKeyWaitsForTheAdvertOverIt) {
  NewGame();
  network = &AdWorld::Install({}, 0.25);
  game->Load("ShopScene");
  Scenes::RegisterAutomation();
  driver = std::make_unique<Engine::AutomationDriver>(game->rt, nullptr);
  UserCurrentScene::Checked().CheckCurrentScene(true, false);  // opened from the menu: back goes there
  game->Seconds(1);
  AdManager::ShowRewardedAd(AdsPanel::FindExisting(), {}, {}, {}, {}, {});
  for (int i = 0; i < 3; ++i) {
    game->Seconds(1);
    Back();
    game->Seconds(0.3);
    ASSERT_EQ(game->rt.ActiveScene().name(), "ShopScene") << "press " << i;
  }
  game->Seconds(3.5);  // the video has granted: the back key closes it, and only it
  Back();
  game->Seconds(0.3);
  EXPECT_TRUE(Showing().is_null());
  EXPECT_EQ(game->rt.ActiveScene().name(), "ShopScene");
  Back();
  game->Seconds(0.3);
  EXPECT_EQ(game->rt.ActiveScene().name(), "Main Menu");
}

// ---- Game time ----

TEST_F(AdvertsInPlay, GameTimeStandsStillUnderAnAdvertAndWhileTheAppHasNoFocusInEveryOrder) {
  // Steps: "lose"/"gain" the focus (a return shows the focus advert when one has loaded), "advert" (an
  // interstitial brought up), "close" (the advert on screen, once it may be), "pause"/"resume" (the
  // pause popup, which stops the mode clock itself). After each step, one second: does game time (a
  // routine, a tween) run, and does the mode clock?
  struct Step {
    const char* what;
    bool gameTime;
    bool clock;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  } cases[] = {
      {"focus lost and back, with the focus advert",
       {{"lose", false, false}, {"gain", false, false}, {"close", true, true}}},
      {"an advert that closes while the app has no focus",
       {{"advert", false, false}, {"lose", false, false}, {"close", false, false}, {"gain", false, false},
        {"close", true, true}}},
      {"the focus back while the advert is still up",
       {{"advert", false, false}, {"lose", false, false}, {"gain", false, false}, {"close", true, true}}},
      {"an advert that comes while the app has no focus",
       {{"lose", false, false}, {"advert", false, false}, {"gain", false, false}, {"close", true, true}}},
      {"the pause popup over it all",
       {{"pause", true, false}, {"lose", false, false}, {"gain", false, false}, {"close", true, false},
        {"resume", true, true}}},
  };
  for (const GameMode mode : {GameMode::TIMED, GameMode::CHALLENGE}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(GameModeName(mode)) + ": " + c.what);
      Start(mode);
      Timer& clock = *GamePlay::Checked().timeSlider;
      Ticker& ticker = game->rt.ActiveScene().CreateObject("Ticker").AddComponent<Ticker>();
      ticker.Begin();
      Engine::Object& moving = game->rt.ActiveScene().CreateObject("Moving");
      Engine::Tweens::LocalMove(moving, {1000, 0, 0}, 1000.0f);
      for (const Step& step : c.steps) {
        const std::string what = step.what;
        bool done = true;
        if (what == "lose") Focus(false);
        if (what == "gain") Focus(true);
        if (what == "advert") AdManager::ShowInterstitialAd(AdsPanel::FindExisting(), {});
        if (what == "close") done = CloseAdvert();
        if (what == "pause") Back();
        if (what == "resume") done = Click("btn-resume");
        ASSERT_TRUE(done) << what;
        game->rt.StepFrames(1);
        const float timeLeft = clock.timeRemaining;
        const int ticks = ticker.ticks;
        const float x = moving.localPosition.x;
        game->Seconds(1);
        EXPECT_EQ(ticker.ticks > ticks, step.gameTime) << "a routine, after " << what;
        EXPECT_EQ(moving.localPosition.x > x, step.gameTime) << "a tween, after " << what;
        EXPECT_EQ(clock.timeRemaining < timeLeft, step.clock) << "the clock, after " << what;
      }
      EXPECT_FALSE(Engine::Time::held(AdManager::kAdvertHold));
      EXPECT_FALSE(Engine::Time::held(ApplicationStatus::kUnfocusedHold));
      EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1);
    }
  }
}

// ---- A video that cannot be shown ----

TEST_F(AdvertsInPlay, AContinueVideoThatCannotBeShownGivesTheGameAndTheButtonBack) {
  struct Case {
    const char* what;
    std::function<void(AdvertsInPlay&)> spoil;  // how the press finds no video to show
    std::function<void(AdvertsInPlay&)> mend;   // what lets the next press have one
  } cases[] = {
      {"the network fails the show",
       [](AdvertsInPlay& t) { t.Send({{"cmd", "ads"}, {"showFailureRate", 1}}); },
       [](AdvertsInPlay& t) { t.Send({{"cmd", "ads"}, {"showFailureRate", 0}}); }},
      {"no video has loaded",
       [](AdvertsInPlay& t) {
         t.Send({{"cmd", "ads"}, {"fillRate", 0}});
         AdManager::instance->RequestRewardedAd();
         t.game->Seconds(0.5);  // it fails to fill
       },
       [](AdvertsInPlay& t) { t.Send({{"cmd", "ads"}, {"fillRate", 1}}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(GameMode::TIMED);
    const GamePlay* play = GamePlay::FindExisting();
    LoseToTheGameOverScreen();
    c.spoil(*this);
    ASSERT_TRUE(Click("btn-continue"));
    game->Seconds(1.5);
    EXPECT_FALSE(AdsPanel::Checked().CoverOn()) << "the cover has gone";
    EXPECT_TRUE(Showing().is_null());
    EXPECT_FALSE(AdManager::FullScreenAdUp());
    const double before = Engine::Time::time();
    game->Seconds(0.5);
    EXPECT_GT(Engine::Time::time(), before) << "the game runs again";
    EXPECT_EQ(Stack(), (Names{"GamePlay", "GameOver"})) << "no rescue without the video";
    ASSERT_NE(ContinueButton(), nullptr);
    EXPECT_TRUE(ContinueButton()->interactable) << "the button is offered again";
    c.mend(*this);
    game->Seconds(3);  // a video loads
    ASSERT_TRUE(Click("btn-continue"));
    ASSERT_TRUE(AdWorld::WaitForScreen(*game, 2)) << "the next press plays the video";
    EXPECT_EQ(Send({{"cmd", "ad_wait"}})["ok"], true);
    ASSERT_TRUE(CloseAdvert());
    game->Seconds(0.5);
    EXPECT_EQ(Stack(), (Names{"GamePlay"}));
    EXPECT_EQ(play->TotalFreeRescueDone, 1);
  }
}

TEST_F(AdvertsInPlay, ACoinOfferWhoseVideoCannotBeHadOffersItsButtonAgain) {
  struct Case {
    const char* what;
    void (*offer)(Engine::Button*);
    bool showFails;  // else nothing has loaded
  } cases[] = {{"coin popup, the show fails", &RewardedVideoOffers::CoinPopupFreeCoins, true},
               {"coin popup, nothing loaded", &RewardedVideoOffers::CoinPopupFreeCoins, false},
               {"shop, the show fails", &RewardedVideoOffers::ShopFreeCoins, true},
               {"shop, nothing loaded", &RewardedVideoOffers::ShopFreeCoins, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(GameMode::CLASSIC, c.showFails ? 1 : 0);
    if (c.showFails) Send({{"cmd", "ads"}, {"showFailureRate", 1}});
    Engine::Button& button = game->rt.ActiveScene().CreateObject("btn-free-coins").AddComponent<Engine::Button>();
    c.offer(&button);
    game->Seconds(1.5);
    EXPECT_TRUE(button.interactable);
    EXPECT_FALSE(AdsPanel::Checked().CoverOn());
    EXPECT_FALSE(AdManager::FullScreenAdUp());
    // A screen that went meanwhile took its button with it: nothing is left to offer again.
    c.offer(&button);
    button.object().Destroy();
    game->Seconds(1.5);
    EXPECT_FALSE(AdManager::FullScreenAdUp());
  }
}

// ---- The focus advert ----

TEST_F(AdvertsInPlay, AReturnToTheAppShowsOneAdvertAfterAnyNumberOfNewGames) {
  struct Case {
    const char* what;
    std::function<void(AdvertsInPlay&)> newGame;
  } cases[] = {
      {"Replay on the game-over screen",
       [](AdvertsInPlay& t) {
         t.LoseToTheGameOverScreen();
         ASSERT_TRUE(t.Click("btn-replay"));
       }},
      {"Home on the game-over screen",
       [](AdvertsInPlay& t) {
         t.LoseToTheGameOverScreen();
         ASSERT_TRUE(t.Click("btn-home"));
       }},
      {"Restart in the pause popup",
       [](AdvertsInPlay& t) {
         t.Back();
         t.game->Seconds(0.5);
         ASSERT_TRUE(t.Click("btn-restart"));
       }},
      {"Home in the pause popup, then Play in the menu",
       [](AdvertsInPlay& t) {
         t.Back();
         t.game->Seconds(0.5);
         ASSERT_TRUE(t.Click("btn-home"));
         t.game->Seconds(2);
         ASSERT_EQ(t.game->rt.ActiveScene().name(), "Main Menu");
         ASSERT_TRUE(t.Click("btn-play"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(GameMode::CLASSIC, 0);  // nothing fills: each show of the focus advert logs that it is not ready
    for (int game = 0; game < 3; ++game) {
      const GamePlay* before = GamePlay::FindExisting();
      c.newGame(*this);
      this->game->Seconds(2);
      ASSERT_EQ(this->game->rt.ActiveScene().name(), "MainScene");
      ASSERT_NE(GamePlay::FindExisting(), before) << "a new game " << game;
      ASSERT_EQ(Stack().back(), "GamePlay") << "a new game " << game;
    }
    EXPECT_EQ(ApplicationStatus::instance->focusCallback.ListenerCount(), 1u) << "one handler, the live game's";
    ApplicationStatus::instance->focusCall = true;
    Engine::Log::Clear();
    Focus(false);
    Focus(true);
    int shows = 0;
    for (const std::string& line : Engine::Log::Lines())
      shows += line.find("[AdManager] Interstitial is not ready yet") != std::string::npos;
    EXPECT_EQ(shows, 1) << "one advert for one return";
  }
}

}  // namespace
