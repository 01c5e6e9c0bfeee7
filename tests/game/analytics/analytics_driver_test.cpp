// Analytics seen from outside, through the driver of the real program: the button events of the pause
// popup, their counter, and an unavailable service that writes nothing and counts nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine/platform/temp_dir.h"
#include "tests/support/game_process.h"

#ifdef BP_GAME_BINARY
namespace {
using Json = nlohmann::json;

// Each line is parsed as a JSON value of its own, so a blank or broken line makes the parse throw
// and fails the test. A file that cannot be opened gives the same empty vector as an empty one,
// which is why the emptiness checks below hold whether or not the program created the file.
std::vector<Json> FileEvents(const std::string& path) {
  std::ifstream in(path);
  std::vector<Json> out;
  for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
  return out;
}

// The result starts as an array, not null, so finding no button event compares equal to an empty
// JSON array. Order is kept, and the comparisons depend on it.
Json ButtonEvents(const Json& events) {
  Json out = Json::array();
  for (const Json& e : events)
    if (e["name"] == "BUTTON_TRACKING") out.push_back(e["parameters"]);
  return out;
}

class AnalyticsDriverTest : public ::testing::Test {
 protected:
  TestSupport::GameProcess Session() {
    return TestSupport::GameProcess(BP_GAME_BINARY, {"--headless", "--automation", "--scene", "MainScene", "--seed", "2",
                                                     "--prefs", dir.File("prefs.db")});
  }
  // Pause button, resume, the back key (which opens the pause popup without a button event), restart.
  static void PauseResumeRestart(TestSupport::GameProcess& game) {
    game.Ask({{"cmd", "step"}, {"seconds", 2}});
    // Four commands, yet just three button events are expected, since the back key opens the popup
    // without one. Restart needs that reopened popup, because resume has closed the first.
    for (const Json& command : {Json{{"cmd", "click"}, {"object", "btn-pause"}}, Json{{"cmd", "click"}, {"object", "btn-resume"}},
                                Json{{"cmd", "back"}}, Json{{"cmd", "click"}, {"object", "btn-restart"}}}) {
      EXPECT_EQ(game.Ask(command)["ok"], true) << command;
      game.Ask({{"cmd", "step"}, {"seconds", 0.5}});
    }
  }
  // Each test's process is a local of the test body, so it is gone before this member and its
  // folder are.
  Engine::Testing::TempDir dir;
};

TEST_F(AnalyticsDriverTest, PauseResumeAndRestartSendThreeButtonEventsCountingOneTwoThree) {
  auto game = Session();
  PauseResumeRestart(game);
  const Json answer = game.Ask({{"cmd", "events"}});
  ASSERT_EQ(answer["ok"], true) << answer;
  // JSON arrays compare element by element, so the order of the parameters counts as well as their
  // values. total_reset runs on across the three different buttons (1, 2, 3), while used_count
  // stays 1 in each event.
  const Json expected = Json::parse(R"([
    [{"name":"name_button","value":"pause"},{"name":"used_count","value":1},{"name":"avatar","value":0},{"name":"total_reset","value":1},{"name":"status","value":""}],
    [{"name":"name_button","value":"resume"},{"name":"used_count","value":1},{"name":"avatar","value":0},{"name":"total_reset","value":2},{"name":"status","value":""}],
    [{"name":"name_button","value":"reset"},{"name":"used_count","value":1},{"name":"avatar","value":0},{"name":"total_reset","value":3},{"name":"status","value":""}]
  ])");
  EXPECT_EQ(ButtonEvents(answer["events"]), expected);
  EXPECT_EQ(game.Ask({{"cmd", "events"}})["events"], Json::array()) << "each event is returned once";
  EXPECT_EQ(game.Ask({{"cmd", "get_pref"}, {"key", "total_reset"}})["int"], 3);
  EXPECT_EQ(game.Quit(), 0);
  // The file beside the store holds the same events, written by the time the program has ended.
  Json fromFile = Json::array();
  for (const Json& e : FileEvents(dir.File("analytics.jsonl"))) fromFile.push_back(e);
  EXPECT_EQ(ButtonEvents(fromFile), expected);
  // The sizes cover the events that are not button events too: nothing more may reach the file
  // between the first answer and the end of the program.
  EXPECT_EQ(fromFile.size(), answer["events"].size());
}

TEST_F(AnalyticsDriverTest, WithTheServiceUnavailableNoEventIsWrittenAndTheCountersStay) {
  auto game = Session();
  const Json switched = game.Ask({{"cmd", "analytics"}, {"available", false}});
  ASSERT_EQ(switched["ok"], true) << switched;
  EXPECT_EQ(switched["available"], false);
  // A starting value of 7 tells the failures apart: a counter that was reset would read 0, and one
  // that still counted the three presses would read 10.
  EXPECT_EQ(game.Ask({{"cmd", "set_pref"}, {"key", "total_reset"}, {"int", 7}})["ok"], true);
  PauseResumeRestart(game);
  EXPECT_EQ(game.Ask({{"cmd", "events"}})["events"], Json::array());
  EXPECT_EQ(game.Ask({{"cmd", "get_pref"}, {"key", "total_reset"}})["int"], 7);
  int dependencyErrors = 0;
  // The answer is kept in a variable because looping over the "lines" of a temporary would leave
  // the loop with a reference into a destroyed object.
  const Json log = game.Ask({{"cmd", "log"}});
  for (const Json& line : log["lines"])
    dependencyErrors += line == "error: Dependency error: UnavailableOther" ? 1 : 0;
  EXPECT_GE(dependencyErrors, 3) << "the three buttons, besides the level start and the adverts";
  EXPECT_EQ(game.Quit(), 0);
  EXPECT_TRUE(FileEvents(dir.File("analytics.jsonl")).empty());
}

TEST_F(AnalyticsDriverTest, TheOptionPutsTheEventFileWhereItSaysAndAPressRightBeforeQuitIsKept) {
  const std::string elsewhere = dir.File("other/events.jsonl");
  // Built by hand because Session() fixes the scene and passes no --analytics option.
  TestSupport::GameProcess game(BP_GAME_BINARY, {"--headless", "--automation", "--scene", "Main Menu", "--prefs",
                                                 dir.File("prefs.db"), "--analytics", elsewhere});
  EXPECT_EQ(game.Ask({{"cmd", "analytics"}})["file"], elsewhere);
  game.Ask({{"cmd", "step"}, {"seconds", 1}});  // the menu takes touches
  EXPECT_EQ(game.Ask({{"cmd", "click"}, {"object", "btn-play"}})["ok"], true);
  EXPECT_EQ(game.Quit(), 0);  // with the press's check most likely still under way
  bool started = false;
  // Other events may stand in the file as well, so one START_GAME anywhere is enough.
  for (const Json& e : FileEvents(elsewhere)) started |= e["name"] == "START_GAME";
  EXPECT_TRUE(started);
  EXPECT_TRUE(FileEvents(dir.File("analytics.jsonl")).empty());
}

}  // namespace
#endif
