// Adverts seen from outside, through the driver of the real program: a lost game shows an interstitial
// that the player closes, continue is paid for with a rewarded video and rescues, the back key under
// either advert is the advert's, and with nothing to fill, no advert is shown and play goes on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine/platform/temp_dir.h"
#include "tests/support/game_process.h"

#ifdef BP_GAME_BINARY
namespace {
using Json = nlohmann::json;

// Each test launches its own game process with a fixed seed and drives it by JSON commands, moving
// game time on with step. The fill argument of Session sets the scenario: the tests expect adverts
// with "1" and none with "0".
class AdsDriverTest : public ::testing::Test {
 protected:
  // A timed game of a returning player (no first-start advert), lost when its clock runs out.
  std::unique_ptr<TestSupport::GameProcess> Session(const char* fill) {
    auto game = std::make_unique<TestSupport::GameProcess>(
        BP_GAME_BINARY, std::vector<std::string>{"--headless", "--automation", "--scene", "MainScene", "--mode", "TIMED",
                                                 "--seed", "3", "--prefs", prefs, "--ad-fill", fill});
    game->Ask({{"cmd", "set_pref"}, {"key", "first_time"}, {"int", 1}});
    return game;
  }
  static Json State(TestSupport::GameProcess& game) { return game.Ask({{"cmd", "state"}})["state"]; }
  // Steps until an advert is on screen (at most seconds); its "showing" entry, or null.
  static Json WaitForAdvert(TestSupport::GameProcess& game, double seconds) {
    // Looks before each quarter-second step, so an advert already up is returned without moving
    // time. A wait of 6 seconds that finds nothing makes 24 looks and lets the full 6 seconds
    // pass.
    for (double t = 0; t < seconds; t += 0.25) {
      const Json ads = game.Ask({{"cmd", "ads"}});
      if (!ads["showing"].is_null()) return ads["showing"];
      game.Ask({{"cmd", "step"}, {"seconds", 0.25}});
    }
    return nullptr;
  }
  static void LoseByTheClock(TestSupport::GameProcess& game) {
    game.Ask({{"cmd", "step"}, {"seconds", 66}});
    ASSERT_EQ(State(game)["gameOverReason"], "TIME_OVER");
  }
  Engine::Testing::TempDir dir;
  // Declared after dir because members are initialised in order and this one asks dir for its
  // path.
  const std::string prefs = dir.File("prefs.db");
};

// Follows one loss from interstitial to rescue. The order matters: the interstitial is closed
// before the game-over screen is used, and the rescue is expected only once the video has been
// rewarded and closed.
TEST_F(AdsDriverTest, ALostGameShowsAnInterstitialThatClosesAndContinueAfterAVideoRescues) {
  auto session = Session("1");
  TestSupport::GameProcess& game = *session;
  LoseByTheClock(game);
  const Json shown = WaitForAdvert(game, 6);
  ASSERT_EQ(shown.value("format", ""), "interstitial");
  // An interstitial is not closable at first, as the back-key test asserts; after these two
  // seconds ad_close must be accepted.
  game.Ask({{"cmd", "step"}, {"seconds", 2}});
  const Json closed = game.Ask({{"cmd", "ad_close"}});
  EXPECT_EQ(closed["ok"], true) << closed;
  EXPECT_TRUE(closed["showing"].is_null());
  game.Ask({{"cmd", "step"}, {"seconds", 1.1}});  // the game-over screen's second, which stood still under the advert
  EXPECT_EQ(State(game)["stack"], Json::parse(R"(["GamePlay","GameOver"])"));

  EXPECT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-close"}})["ok"], false);  // no points: no record
  game.Ask({{"cmd", "step"}, {"frames", 2}});
  EXPECT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-continue"}})["ok"], true);
  ASSERT_EQ(WaitForAdvert(game, 3).value("format", ""), "rewarded");
  EXPECT_EQ(State(game)["stack"], Json::parse(R"(["GamePlay","GameOver"])")) << "no rescue before the reward";
  EXPECT_EQ(game.Ask({{"cmd", "ad_close"}})["ok"], false) << "a running video offers no close button";
  // ad_wait takes the video to its reward; ad_close, refused just above, must succeed after it.
  const Json granted = game.Ask({{"cmd", "ad_wait"}});
  EXPECT_EQ(granted["ok"], true) << granted;
  EXPECT_EQ(granted["rewardsGranted"], 1);
  EXPECT_EQ(game.Ask({{"cmd", "ad_close"}})["ok"], true);
  game.Ask({{"cmd", "step"}, {"seconds", 1}});
  const Json state = State(game);
  EXPECT_EQ(state["stack"], Json::parse(R"(["GamePlay"])"));
  EXPECT_TRUE(state["gameOverReason"].is_null());
  EXPECT_GT(state["timeRemaining"].get<double>(), 0) << "the rescued clock runs again";
  EXPECT_EQ(game.Quit(), 0);
}

// Presses back in both states of each advert: before and after the interstitial can be closed, and
// before and after the video's reward. The key must be accepted every time, even when nothing
// closes, so its effect is read from ads and state afterwards.
TEST_F(AdsDriverTest, TheBackKeyUnderEitherAdvertIsTheAdvertsAndAFailedVideoGivesTheButtonBack) {
  auto session = Session("1");
  TestSupport::GameProcess& game = *session;
  auto back = [&game] { return game.Ask({{"cmd", "back"}})["ok"] == true; };
  // Five seconds less than LoseByTheClock, so the wait below meets the interstitial in its first
  // moments, while closable is still false.
  game.Ask({{"cmd", "step"}, {"seconds", 61}});  // the clock has run out; the sweep is on
  const Json shown = WaitForAdvert(game, 6);
  ASSERT_EQ(shown.value("format", ""), "interstitial");
  ASSERT_EQ(shown["closable"], false);
  ASSERT_TRUE(back());
  EXPECT_EQ(game.Ask({{"cmd", "ads"}})["showing"].value("format", ""), "interstitial") << "no close button yet";
  EXPECT_EQ(State(game)["gameOverReason"], "TIME_OVER") << "the lost game is still there";
  game.Ask({{"cmd", "step"}, {"seconds", 2}});
  ASSERT_TRUE(back());
  EXPECT_TRUE(game.Ask({{"cmd", "ads"}})["showing"].is_null()) << "the back key closed it";
  game.Ask({{"cmd", "step"}, {"seconds", 1.1}});
  EXPECT_EQ(State(game)["stack"], Json::parse(R"(["GamePlay","GameOver"])"));
  game.Ask({{"cmd", "click"}, {"object", "btn-close"}});
  game.Ask({{"cmd", "step"}, {"frames", 2}});

  // A video the network fails to show: no cover left, the button comes back.
  EXPECT_EQ(game.Ask({{"cmd", "ads"}, {"showFailureRate", 2}})["ok"], false);
  // The rate of 2 above must be refused and 1 accepted; at 1 the video fails to show, until the
  // rate goes back to 0 below.
  EXPECT_EQ(game.Ask({{"cmd", "ads"}, {"showFailureRate", 1}})["ok"], true);
  EXPECT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-continue"}})["ok"], true);
  game.Ask({{"cmd", "step"}, {"seconds", 1.5}});
  const Json tree = game.Ask({{"cmd", "tree"}})["objects"];
  for (const Json& o : tree) EXPECT_NE(o["name"], "AdsPanel") << "the cover is down";
  EXPECT_EQ(State(game)["stack"], Json::parse(R"(["GamePlay","GameOver"])"));
  game.Ask({{"cmd", "ads"}, {"showFailureRate", 0}});
  game.Ask({{"cmd", "step"}, {"seconds", 3}});  // a new video loads

  // A second press of the same button shows that the failed video left it usable.
  EXPECT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-continue"}})["ok"], true);
  game.Ask({{"cmd", "step"}, {"seconds", 1.5}});
  ASSERT_EQ(game.Ask({{"cmd", "ads"}})["showing"].value("format", ""), "rewarded");
  // The reward is still to come, so this press must neither close the video nor leave the
  // game-over screen; the press after ad_wait closes it.
  ASSERT_TRUE(back());
  EXPECT_EQ(State(game)["stack"], Json::parse(R"(["GamePlay","GameOver"])")) << "the game-over screen stays";
  const Json granted = game.Ask({{"cmd", "ad_wait"}});
  EXPECT_EQ(granted["ok"], true) << granted;
  ASSERT_TRUE(back());
  EXPECT_TRUE(game.Ask({{"cmd", "ads"}})["showing"].is_null());
  game.Ask({{"cmd", "step"}, {"seconds", 1}});
  const Json state = State(game);
  EXPECT_EQ(state["stack"], Json::parse(R"(["GamePlay"])")) << "rescued";
  EXPECT_EQ(state["mode"], "TIMED") << "the same game, not a new classic one";
  EXPECT_GT(state["timeRemaining"].get<double>(), 0);
  EXPECT_EQ(game.Quit(), 0);
}

// No advert is filled here, so both waits run to their end, and the game must still be playable
// through replay.
TEST_F(AdsDriverTest, WithNothingToFillNoAdvertShowsAndPlayGoesOn) {
  auto session = Session("0");
  TestSupport::GameProcess& game = *session;
  LoseByTheClock(game);
  EXPECT_TRUE(WaitForAdvert(game, 6).is_null());
  EXPECT_EQ(State(game)["stack"], Json::parse(R"(["GamePlay","GameOver"])"));
  game.Ask({{"cmd", "click"}, {"object", "btn-close"}});
  game.Ask({{"cmd", "step"}, {"frames", 2}});
  // The click must be accepted even though no video follows; the stack then shows that it gave no
  // rescue.
  EXPECT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-continue"}})["ok"], true);
  EXPECT_TRUE(WaitForAdvert(game, 3).is_null());
  EXPECT_EQ(State(game)["stack"], Json::parse(R"(["GamePlay","GameOver"])")) << "no video, no rescue";
  // With no advert on screen, ad_wait is given 60 frames and must answer false.
  EXPECT_EQ(game.Ask({{"cmd", "ad_wait"}, {"frames", 60}})["ok"], false);
  EXPECT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-replay"}})["ok"], true);
  game.Ask({{"cmd", "step"}, {"seconds", 1}});
  const Json state = State(game);
  EXPECT_EQ(state["stack"], Json::parse(R"(["GamePlay"])"));
  EXPECT_TRUE(state["gameOverReason"].is_null());
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
#endif
