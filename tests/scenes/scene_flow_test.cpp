// The scenes from the logo to the game: the logo's first-start flags, the loading bar, the menu's play
// and mode choice, the shop's way back, and the build's addresses from the settings file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "game/screens/app_settings.h"
#include "game/screens/application_status.h"
#include "game/screens/game_controller.h"
#include "game/screens/load_scene.h"
#include "game/screens/stack_manager.h"
#include "game/screens/user_current_scene.h"
#include "scenes/ui_kit.h"
#include "tests/engine/platform/temp_dir.h"
#include "tests/support/game_fixture.h"
#include "tests/support/game_process.h"
#include "tests/support/state_fit.h"

namespace Scenes {
namespace {
using namespace Project::Game;

// Drives the scenes in simulated time and checks which scene, screen stack and game mode result.
// The Flow tests run inside this process: they load a scene, tap objects by path, step the clock
// and read shared state such as the static game mode, which TearDown puts back. A separate test
// feeds settings text to the parser. Where the game binary is defined, further tests talk to the
// real program through JSON commands and judge it by its answers.
class Flow : public ::testing::Test {
 protected:
  // The log switch, the mode and the menu's choice are process-wide and outlive the fixture, so a
  // TIMED game or a silenced log would otherwise leak into the next test.
  void TearDown() override {
    Engine::Log::SetEnabled(true);
    GameController::gameMode() = GameMode::CLASSIC;
    GameController::modeChosenInMenu() = false;
  }
  std::string Scene() { return game.rt.ActiveScene().name(); }
  void Click(const std::string& path) { ASSERT_TRUE(game.Tap(path)) << path; }
  TestSupport::GameFixture game;
};

TEST_F(Flow, TheLogoStoresTheFirstStartFlagsAndOpensTheLoadingScreen) {
  // With 0 the chest key is left unset and must end as 1; with 3 the stored value must survive the
  // logo.
  for (int storedChest : {0, 3}) {
    TestSupport::GameFixture run;
    if (storedChest) run.prefs.SetInt("GoldChestTutorial", storedChest);
    run.prefs.SetInt("first_time", 1);
    run.Load("Logo");
    EXPECT_FALSE(Engine::Log::Enabled()) << "the logo switches logging off for the run";
    // The checks at 4.5 s and 5.5 s bracket the switch: still the logo at the first, the loading
    // screen at the second.
    run.Seconds(4.5);
    EXPECT_EQ(run.rt.ActiveScene().name(), "Logo");
    run.Seconds(1.0);
    EXPECT_EQ(run.rt.ActiveScene().name(), "Loading");
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(run.prefs.GetInt("first_time", -1), 0);
    EXPECT_EQ(run.prefs.GetInt("GoldChestTutorial", -1), storedChest ? storedChest : 1);
    // Logging goes back on before the next pass, or its check that the logo switched it off would
    // hold without the logo doing anything.
    Engine::Log::SetEnabled(true);
  }
}

TEST_F(Flow, TheLoadingBarShowsWholePercentOfTheReadyPoint) {
  game.Load("Loading");
  LoadScene& load = *game.rt.FindFirstObjectOfType<LoadScene>();
  // Progress is shown as a share of 0.9, not of 1: 0.3 / 0.9 gives 33% and a fill of 0.3333, 0.45
  // gives half, and 0.9 is already the full bar.
  const struct {
    float progress;
    const char* text;
    float fill;
  } cases[] = {{0, "0%", 0}, {0.3f, "33%", 0.3333333f}, {0.45f, "50%", 0.5f}, {0.9f, "100%", 1}};
  for (const auto& c : cases) {
    load.ShowProgress(c.progress);
    EXPECT_EQ(load.progressText.get()->text, c.text) << c.progress;
    EXPECT_NEAR(load.LoadingImg.get()->fillAmount, c.fill, 1e-5) << c.progress;
  }
}

TEST_F(Flow, TheLoadingScreenFillsItsBarAndOpensTheMenu) {
  game.Load("Loading");
  LoadScene& load = *game.rt.FindFirstObjectOfType<LoadScene>();
  game.Seconds(0.4);
  // Progress is copied while the loading scene is still up; load is not touched after the next
  // step, which replaces that scene.
  const float half = load.Progress();
  EXPECT_GT(half, 0);
  EXPECT_LT(half, LoadScene::kReady);
  game.Seconds(0.6);
  EXPECT_EQ(Scene(), "Main Menu");
}

TEST_F(Flow, TheLogoLoadingScreenSettlesItsLogoAndOpensTheMenuAfterTwoSeconds) {
  game.Load("LoadingLogo");
  Engine::Object& logo = *game.rt.FindObject("Canvas/Logo");
  game.Seconds(1.0);
  EXPECT_GT(logo.localScale.x, 1.1f) << "the back-out curve overshoots on its way";
  EXPECT_EQ(Scene(), "LoadingLogo");
  // This makes 2.05 s in total, just past the two seconds after which the menu opens.
  game.Seconds(1.05);
  EXPECT_EQ(Scene(), "Main Menu");
}

TEST_F(Flow, PlayInTheMenuStartsAClassicGame) {
  game.Load("Main Menu");
  game.rt.StepFrames(1);
  Click("Canvas/MainButtons/btn-play");
  EXPECT_EQ(Scene(), "MainScene");
  // The scene's name is checked right after the tap, but the stack only after half a second, which
  // leaves the game screen time to open.
  game.Seconds(0.5);
  EXPECT_EQ(StackManager::Checked().Names(), std::vector<std::string>{"GamePlay"});
  EXPECT_EQ(GameController::gameMode(), GameMode::CLASSIC);
}

TEST_F(Flow, AModePickedInTheMenuIsTheModeTheGameStartsIn) {
  const std::string path = std::string(StackManager::kTemplatePath) + "SelectMode";
  // A plain panel is registered only if nothing holds this path yet, so a template that is already
  // there is used as it is.
  if (!Engine::Prefabs::Find(path))
    Engine::Prefabs::Register(path, {"SelectMode", [](Engine::Object& s) { UiKit::PopupPanel(s, "MODES", {800, 900}); }});
  game.Load("Main Menu");
  game.rt.StepFrames(1);
  Click("Canvas/MainButtons/btn-modes");
  ASSERT_EQ(StackManager::Checked().Names(), std::vector<std::string>{"SelectMode"});
  // TIMED differs from the classic mode that the plain play button leads to, so finding it after
  // the scene change shows that the choice was kept.
  GameController::gameMode() = GameMode::TIMED;  // what the mode's button does
  StackManager::Checked().LoadGamePlayFromModeSelection();
  game.rt.StepFrames(1);
  EXPECT_EQ(Scene(), "MainScene");
  game.Seconds(0.5);
  EXPECT_EQ(StackManager::Checked().Names(), std::vector<std::string>{"GamePlay"});
  EXPECT_EQ(GameController::gameMode(), GameMode::TIMED);
  EXPECT_FALSE(GameController::modeChosenInMenu()) << "the next visit starts classic again";
}

TEST_F(Flow, TheShopGoesBackWhereItWasOpenedFrom) {
  game.Load("Main Menu");
  game.rt.StepFrames(1);
  Click("Canvas/IconButtons/btn-shop");
  game.Seconds(0.15);
  ASSERT_EQ(Scene(), "ShopScene");
  Click("Canvas/btn-back");
  game.Seconds(0.15);
  EXPECT_EQ(Scene(), "Main Menu");

  // The two flags decide where the shop returns to: here the second one leads to MainScene, and
  // with both false below the shop has no way back.
  UserCurrentScene::Checked().CheckCurrentScene(false, true);  // as the game's shop button leaves it
  game.Load("ShopScene");
  game.rt.StepFrames(1);
  // The key is down for exactly one frame and then released, so it is not still held in the scene
  // that follows.
  Engine::Input::SetKey("escape", true);
  game.rt.StepFrames(1);
  Engine::Input::SetKey("escape", false);
  game.Seconds(0.15);
  EXPECT_EQ(Scene(), "MainScene") << "the back key leaves the shop too";

  UserCurrentScene::Checked().CheckCurrentScene(false, false);
  game.Load("ShopScene");
  game.rt.StepFrames(1);
  Click("Canvas/btn-back");
  game.Seconds(0.3);
  EXPECT_EQ(Scene(), "ShopScene") << "opened from nowhere, the shop stays";
}

TEST_F(Flow, TheStoreLinksUseTheSettingsAndSwitchTheFocusHandlerOff) {
  game.Load("Main Menu");
  game.rt.StepFrames(1);
  // Set to true first, so that finding it false after the tap shows the link cleared it.
  ApplicationStatus::instance.get()->focusCall = true;
  Click("Canvas/Links/btn-rate");
  EXPECT_EQ(Engine::Application::LastOpenedURL(), "https://store.example.org/store/apps/details?id=org.example.blockpuzzle");
  EXPECT_FALSE(ApplicationStatus::instance.get()->focusCall);
  Click("Canvas/Links/btn-more");
  EXPECT_EQ(Engine::Application::LastOpenedURL(), "https://store.example.org/store/apps/dev?id=");
  Click("Canvas/Links/btn-privacy");
  EXPECT_EQ(Engine::Application::LastOpenedURL(), "https://www.example.org/privacy-policy/");
}

TEST(AppSettingsFile, BrokenOrMistypedEntriesKeepTheDefaults) {
  // The broken inputs are expected to log errors, so the echo is off for this test and switched on
  // again at its end.
  Engine::Log::SetEchoToStderr(false);
  Engine::Log::Clear();
  const AppSettings defaults;
  // The expected strings are bare pointers, some into defaults, which therefore has to live as
  // long as the table. The last column separates faults from gaps: an empty object keeps the
  // defaults silently, while a wrong type keeps them and logs.
  const struct {
    const char* text;
    const char* storeHost;
    const char* packageId;
    bool logged;
  } cases[] = {
      {R"({"store":{"host":"https://s.test","packageId":"a.b"},"privacyHost":"https://p.test"})", "https://s.test", "a.b", false},
      {"{ not json", defaults.storeHost.c_str(), defaults.packageId.c_str(), true},
      {R"([1,2])", defaults.storeHost.c_str(), defaults.packageId.c_str(), true},
      {R"({"store":{"host":7}})", defaults.storeHost.c_str(), defaults.packageId.c_str(), true},
      {R"({"store":"x"})", defaults.storeHost.c_str(), defaults.packageId.c_str(), true},
      {R"({})", defaults.storeHost.c_str(), defaults.packageId.c_str(), false},
  };
  for (const auto& c : cases) {
    // Cleared for each case, or a line logged by an earlier one would count for this one.
    Engine::Log::Clear();
    const AppSettings s = AppSettings::Parse(c.text, "test.json");
    EXPECT_EQ(s.storeHost, c.storeHost) << c.text;
    EXPECT_EQ(s.packageId, c.packageId) << c.text;
    EXPECT_EQ(!Engine::Log::Lines().empty(), c.logged) << c.text;
  }
  // An identifier cannot add query keys of its own.
  AppSettings odd;
  odd.packageId = "a.b&x=1";
  // The & and the = are dropped while the dot stays, so a.b&x=1 becomes a.bx1 and remains a single
  // query value.
  EXPECT_EQ(odd.StoreDetailsUrl(), odd.storeHost + "/store/apps/details?id=a.bx1");
  Engine::Log::SetEchoToStderr(true);
}

#ifdef BP_GAME_BINARY
// A fresh start of the real program, as a player sees it: logo, loading, menu, play, a classic game.
TEST(FlowThroughTheDriver, AFreshStartReachesTheMenuAndPlayStartsAClassicGame) {
  // In raw strings \n stays as two characters, and the shell's printf turns it into the line break
  // that ends a command. Six commands give six answers: index 1 is the state after the 7 s start,
  // 2 the click and 4 the state after play.
  const std::string commands =
      R"({"cmd":"step","seconds":7}\n{"cmd":"state"}\n{"cmd":"click","object":"btn-play"}\n)"
      R"({"cmd":"step","seconds":1}\n{"cmd":"state"}\n{"cmd":"quit"}\n)";
  const std::string cmd = "printf '" + commands + "' | " + BP_GAME_BINARY + " --headless --automation --seed 3 --prefs :memory:";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::vector<nlohmann::json> answers;
  // One answer is read per line; a line longer than this buffer would arrive in pieces and fail to
  // parse. Being static keeps the megabyte off the stack.
  static char buf[1 << 20];
  while (fgets(buf, sizeof buf, p)) answers.push_back(nlohmann::json::parse(buf));
  // The status of a shell pipeline is that of its last command, so zero here means the game itself
  // exited normally.
  EXPECT_EQ(pclose(p), 0);
  ASSERT_EQ(answers.size(), 6u);
  EXPECT_EQ(answers[1]["state"]["scene"], "Main Menu");
  EXPECT_EQ(answers[2]["ok"], true) << answers[2];
  EXPECT_EQ(answers[4]["state"]["scene"], "MainScene");
  EXPECT_EQ(answers[4]["state"]["stack"], nlohmann::json::parse(R"(["GamePlay"])"));
  EXPECT_EQ(answers[4]["state"]["mode"], "CLASSIC");
}

// The ranking at the end of a timed game and its restart, through the real program, with adverts filling
// every request and with none: the next game is a new one that plays, and its pause restarts and leaves.
class RankingRestartThroughTheDriver : public ::testing::TestWithParam<const char*> {
 protected:
  using Json = nlohmann::json;
  Json State() { return game.Ask({{"cmd", "state"}})["state"]; }
  // Steps seconds, closing every full-screen advert once its close button is offered.
  void Play(double seconds) {
    // Time moves in quarter seconds with a look at the adverts before each, so Play(1) makes four
    // steps. An advert is counted only when the program confirms that it closed.
    for (double t = 0; t < seconds; t += 0.25) {
      const Json showing = game.Ask({{"cmd", "ads"}})["showing"];
      if (!showing.is_null() && showing.value("closable", false) && game.Ask({{"cmd", "ad_close"}})["ok"] == true)
        ++advertsClosed;
      game.Ask({{"cmd", "step"}, {"seconds", 0.25}});
    }
  }
  // Clicks the active object of that name on a screen (several screens share button names).
  void Click(const std::string& screen, const std::string& name) {
    std::string path;
    const Json tree = game.Ask({{"cmd", "tree"}});
    // The prefix has to match from the start of the path, so btn-restart on Paused is not mistaken
    // for the one on LeaderBoard. The first match is taken.
    for (const Json& o : tree["objects"])
      if (o["name"] == name && o["path"].get<std::string>().rfind("Canvas/" + screen + "/", 0) == 0) {
        path = o["path"];
        break;
      }
    ASSERT_FALSE(path.empty()) << screen << " shows no " << name;
    const Json answer = game.Ask({{"cmd", "click"}, {"object", path}});
    ASSERT_EQ(answer["ok"], true) << answer;
    game.Ask({{"cmd", "step"}, {"frames", 2}});
  }
  // A new timed game: the stack holds it alone, empty board, no score, a full tray, a running clock,
  // and a shape placed on it scores.
  void ExpectANewPlayableGame() {
    const Json state = State();
    EXPECT_EQ(state["stack"], Json::parse(R"(["GamePlay"])"));
    EXPECT_TRUE(state["gameOverReason"].is_null());
    EXPECT_EQ(state["score"], 0);
    // The clock has already run for a few seconds when this is called, so the check leaves some
    // slack below the starting time.
    EXPECT_GT(state["timeRemaining"].get<double>(), 50);
    for (const Json& row : state["board"])
      for (const Json& cell : row) EXPECT_EQ(cell, -1) << state["board"];
    for (const Json& slot : state["tray"]) EXPECT_FALSE(slot.is_null());
    const auto fit = TestSupport::FirstFit(state);
    ASSERT_TRUE(fit);
    const Json move = game.Ask({{"cmd", "place"}, {"slot", (*fit)[0]}, {"row", (*fit)[1]}, {"col", (*fit)[2]}});
    EXPECT_EQ(move["placed"], true) << move;
    // The state is asked for again, because the copy above was taken before the shape was placed.
    EXPECT_GT(State()["score"].get<int>(), 0);
  }
  int advertsClosed = 0;
  // Declared before game, which keeps its preferences file in this directory; the process is
  // therefore gone before the directory object is destroyed.
  Engine::Testing::TempDir dir;
  TestSupport::GameProcess game{BP_GAME_BINARY,
                                {"--headless", "--automation", "--scene", "MainScene", "--mode", "TIMED", "--seed", "3",
                                 "--prefs", dir.File("prefs.db"), "--ad-fill", GetParam()}};
};

TEST_P(RankingRestartThroughTheDriver, GivesANewGameThatPlays) {
  game.Ask({{"cmd", "set_pref"}, {"key", "first_time"}, {"int", 1}});
  game.Ask({{"cmd", "set_pref"}, {"key", "BestScore_TIMED"}, {"int", 99999}});  // no record popup
  Play(1);
  // Up to three shapes are placed, each found from a fresh state; a turn without a fit is skipped,
  // and the assertion below still demands a score.
  for (int move = 0; move < 3; ++move)
    if (const auto fit = TestSupport::FirstFit(State()))
      game.Ask({{"cmd", "place"}, {"slot", (*fit)[0]}, {"row", (*fit)[1]}, {"col", (*fit)[2]}});
  ASSERT_GT(State()["score"].get<int>(), 0);
  // The clock runs out; the sweep, the advert (the game's time stands while it is up) and the
  // game-over screen a second after it closes.
  Play(60);
  // Waits in quarter-second steps, at most 60 of them or 15 s, because the time until the
  // game-over screen depends on whether an advert comes up.
  for (int i = 0; i < 60 && State()["stack"] != Json::parse(R"(["GamePlay","GameOver"])"); ++i) Play(0.25);
  ASSERT_EQ(State()["stack"], Json::parse(R"(["GamePlay","GameOver"])"));
  // Checked both ways: with a fill of 1 at least one advert must have been closed, with 0 none.
  EXPECT_EQ(advertsClosed > 0, std::string(GetParam()) == "1") << "the lost game's interstitial";
  Click("GameOver", "btn-leaderboard");
  Play(0.5);
  ASSERT_EQ(State()["stack"], Json::parse(R"(["GamePlay","GameOver","LeaderBoard"])"));
  Click("LeaderBoard", "btn-restart");
  Play(4);
  ExpectANewPlayableGame();

  Click("GamePlay", "btn-pause");
  Click("Paused", "btn-restart");
  // The second restart starts from a running game rather than a lost one, and has to pass the same
  // new-game checks.
  Play(4);  // with adverts, the restart of a running game shows one
  ExpectANewPlayableGame();
  Click("GamePlay", "btn-pause");
  Click("Paused", "btn-home");
  Play(0.5);
  EXPECT_EQ(State()["scene"], "Main Menu");
  EXPECT_EQ(game.Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(AdFill, RankingRestartThroughTheDriver, ::testing::Values("0", "1"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param[0] == '0' ? "NoAdverts" : "EveryAdvertFills");
                         });
#endif

}  // namespace
}  // namespace Scenes
