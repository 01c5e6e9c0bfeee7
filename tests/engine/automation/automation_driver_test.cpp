/*
 * Sends JSON command lines to an AutomationDriver and checks both the answers and their effect on
 * a live scene. The fixture builds a runtime with one canvas and one button; Ask passes a line to
 * Handle and parses the reply, while one test goes through Run with a pipe as input. Where
 * BP_GAME_BINARY is defined, further tests start the real program through a shell and check its
 * output and exit status. Registered commands, the current prefs and the quit request are static
 * state, so tests reset them around their use.
 */
#include "engine/automation/automation_driver.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/application.h"
#include "engine/platform/line_reader.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using Engine::AutomationDriver;
using Json = nlohmann::json;

namespace {
struct DriverFixture : ::testing::Test {
  Engine::Runtime rt;
  Engine::Prefs prefs;
  AutomationDriver driver{rt, nullptr};
  int clicks = 0;

  // Local y grows upwards and screen y downwards: the canvas centre is at (540, 960), so the
  // button's local y of -400 becomes 960 + 400 = 1360 on screen.
  void SetUp() override {
    Engine::EventSystem::Install(rt);
    prefs.Open(":memory:");
    Engine::Prefs::SetCurrent(&prefs);
    Engine::Object& canvas = rt.ActiveScene().CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    canvas.sizeDelta = {1080, 1920};
    Engine::Object& button = canvas.AddChild("PlayButton");
    button.sizeDelta = {200, 100};
    button.localPosition = {0, -400, 0};  // centre at (540, 1360) on screen
    button.AddComponent<Engine::Image>();
    button.AddComponent<Engine::Button>().AddListener([this] { ++clicks; });
    button.AddChild("Label").AddComponent<Engine::Text>().text = "Play";
    // Commands and the state provider are registered statically, so they would otherwise carry
    // over from one test to the next.
    AutomationDriver::ResetRegistrations();
  }
  void TearDown() override {
    // The current prefs pointer refers to a member of this fixture, so it is cleared before that
    // member is destroyed.
    Engine::Prefs::SetCurrent(nullptr);
    AutomationDriver::ResetRegistrations();
  }
  // Json::parse throws on text that is not JSON, so a malformed answer fails the test by itself.
  Json Ask(const std::string& line) { return Json::parse(driver.Handle(line)); }
};
}  // namespace

TEST_F(DriverFixture, BadRequestsGetErrorAnswers) {
  // 1e40 fits a double but not a float, whose limit is about 3.4e38. 18446744073709551615 is 2^64
  // - 1, which would turn into -1 in a signed 64-bit integer.
  for (const char* line : {"{not json", "[1,2]", "{}", R"({"cmd":"fly"})", R"({"cmd":"tap","x":"left"})",
                           R"({"cmd":"click","object":"Nowhere"})", R"({"cmd":"step"})",
                           R"({"cmd":"set_pref","key":"k","int":1.5})", R"({"cmd":"screenshot","path":"/tmp/x.png"})",
                           // Out of range before narrowing: none of these may wrap round into a valid value.
                           "", R"({"cmd":"tap","x":1e300,"y":0})", R"({"cmd":"drag","from":[0,0],"to":[1e40,0]})",
                           R"({"cmd":"step","frames":1e300})", R"({"cmd":"drag","from":[0,0],"to":[9,9],"steps":1e20})",
                           R"({"cmd":"set_pref","key":"k","int":18446744073709551615})",
                           R"({"cmd":"clock","advance":1e300})"}) {
    Json a = Ask(line);
    // A missing "ok" reads as null, which does not equal false, so an answer without the field
    // fails too.
    EXPECT_EQ(a["ok"], false) << line;
    EXPECT_TRUE(a["error"].is_string()) << line;
  }
}

TEST_F(DriverFixture, TapAndClickReachAButtonThroughTheEventSystem) {
  EXPECT_EQ(Ask(R"({"cmd":"tap","x":540,"y":1360})")["ok"], true);
  EXPECT_EQ(clicks, 1);
  Json a = Ask(R"({"cmd":"click","object":"Canvas/PlayButton"})");
  EXPECT_EQ(a["ok"], true);
  // The answer reports the screen point that was clicked, here the centre of the button.
  EXPECT_FLOAT_EQ(a["x"].get<float>(), 540);
  EXPECT_FLOAT_EQ(a["y"].get<float>(), 1360);
  EXPECT_EQ(clicks, 2);
  // The button covers x 440 to 640 and y 1310 to 1410. A tap that hits nothing is still a valid
  // command: it answers ok and the count stays at 2.
  EXPECT_EQ(Ask(R"({"cmd":"tap","x":100,"y":100})")["ok"], true);
  EXPECT_EQ(clicks, 2);
}

TEST_F(DriverFixture, ClickFindsOnlyWhatThePlayerCanSee) {
  Engine::Object& canvas = *rt.ActiveScene().Find("Canvas");
  Engine::Object& offscreen = canvas.AddChild("Offscreen");
  offscreen.sizeDelta = {100, 100};
  // The centre lands at x = 540 + 3000 = 3540, well past the canvas width of 1080.
  offscreen.localPosition = {3000, 0, 0};
  offscreen.AddComponent<Engine::Image>();
  Engine::Object& hidden = rt.ActiveScene().CreateObject("HiddenCanvas");
  // Only the Canvas component is disabled; the object itself stays active, so an active check
  // alone would not rule out its child.
  hidden.AddComponent<Engine::Canvas>().SetEnabled(false);
  hidden.sizeDelta = {1080, 1920};
  hidden.AddChild("PlayButton").sizeDelta = {200, 100};
  for (const char* name : {"Offscreen", "HiddenCanvas/PlayButton"})
    EXPECT_EQ(Ask(std::string(R"({"cmd":"click","object":")") + name + "\"}")["ok"], false) << name;
  // Two objects now bear this name; the click has to land on the one under the enabled canvas,
  // which has the listener.
  EXPECT_EQ(Ask(R"({"cmd":"click","object":"PlayButton"})")["ok"], true);
  EXPECT_EQ(clicks, 1);
}

TEST_F(DriverFixture, StepAdvancesFixedFramesAndTreeListsActiveObjects) {
  Json a = Ask(R"({"cmd":"step","seconds":0.5})");
  // Half a second at 60 frames per second is 30 frames, counted from a fresh runtime.
  EXPECT_EQ(a["frame"], 30);
  Json tree = Ask(R"({"cmd":"tree"})")["objects"];
  // Canvas, PlayButton and Label, each parent before its child.
  ASSERT_EQ(tree.size(), 3u);
  EXPECT_EQ(tree[2]["path"], "Canvas/PlayButton/Label");
  EXPECT_EQ(tree[2]["text"], "Play");
  // Left, top, width and height on screen: 540 - 100 = 440 and 1360 - 50 = 1310.
  EXPECT_EQ(tree[1]["rect"], Json::parse("[440.0,1310.0,200.0,100.0]"));
}

TEST_F(DriverFixture, PrefsCommandsAndGameRegistrations) {
  EXPECT_EQ(Ask(R"({"cmd":"set_pref","key":"Coin","int":25})")["ok"], true);
  EXPECT_EQ(Ask(R"({"cmd":"set_pref","key":"Old-Player","text":"True"})")["ok"], true);
  Json got = Ask(R"({"cmd":"get_pref","key":"Coin"})");
  EXPECT_EQ(got["exists"], true);
  EXPECT_EQ(got["int"], 25);
  // Comparing the whole object shows that no other key is stored, that 25 stays a number and that
  // "True" stays a string.
  EXPECT_EQ(Ask(R"({"cmd":"prefs"})")["prefs"], Json::parse(R"({"Coin":25,"Old-Player":"True"})"));
  Ask(R"({"cmd":"delete_pref","key":"Coin"})");
  EXPECT_EQ(Ask(R"({"cmd":"get_pref","key":"Coin"})")["exists"], false);

  EXPECT_EQ(Ask(R"({"cmd":"state"})")["state"], Json::object());
  AutomationDriver::SetStateProvider([] { return Json{{"scene", "X"}}; });
  AutomationDriver::AddCommand("echo", [](const Json& r) { return Json{{"got", r["v"]}}; });
  EXPECT_EQ(Ask(R"({"cmd":"state"})")["state"]["scene"], "X");
  // The handler returns only "got"; the driver adds "ok" to it.
  EXPECT_EQ(Ask(R"({"cmd":"echo","v":3})"), Json::parse(R"({"got":3,"ok":true})"));
}

// The game asking to quit ends the session after that command's answer, though the caller keeps its
// end of the input open and sends nothing more.
TEST_F(DriverFixture, AQuitRequestEndsTheSessionWhileTheInputStaysOpen) {
  // The request is static: one left over from elsewhere would end the session early, and one left
  // behind would affect later tests.
  Engine::Application::ClearQuitRequest();
  AutomationDriver::AddCommand("leave", [](const Json&) {
    Engine::Application::Quit();
    return Json::object();
  });
  // The write end stays open until Run has returned, so the reader never sees end of input. If Run
  // ignored the quit request, it would wait here for another line.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string input = "{\"cmd\":\"leave\"}\n";
  ASSERT_EQ(write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  Engine::LineReader reader(fds[0]);
  std::ostringstream out;
  EXPECT_EQ(driver.Run(reader, out), 0);
  EXPECT_EQ(out.str(), "{\"ok\":true}\n");
  Engine::Application::ClearQuitRequest();
  close(fds[0]);
  close(fds[1]);
}

#ifdef BP_GAME_BINARY
// The real program: one JSON answer per command line, errors included.
TEST(AutomationBinary, AnswersEveryLineAndQuits) {
  // The doubled backslashes leave \n for the shell's printf to expand, which gives four lines:
  // tree, a blank one, "not json" and quit.
  std::string cmd = std::string("printf '{\"cmd\":\"tree\"}\\n\\nnot json\\n{\"cmd\":\"quit\"}\\n' | ") + BP_GAME_BINARY +
                    " --headless --automation --scene Empty --prefs :memory:";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::vector<Json> answers;
  // Each answer has to fit one fgets call, since a line split in two would not parse; hence the
  // large buffer.
  char buf[1 << 16];
  while (fgets(buf, sizeof buf, p)) answers.push_back(Json::parse(buf));
  // A shell pipeline reports the status of its last command, so this is the program's own exit
  // status.
  EXPECT_EQ(pclose(p), 0);
  ASSERT_EQ(answers.size(), 4u);  // a blank line is answered too, so a caller waiting on it is not stuck
  EXPECT_EQ(answers[0]["ok"], true);
  EXPECT_EQ(answers[1]["ok"], false);
  EXPECT_EQ(answers[2]["ok"], false);
  EXPECT_EQ(answers[3]["ok"], true);
}

namespace {
// The program's exit status and what it printed (stderr included).
struct ProgramRun {
  // Stays -1 when the shell cannot be started, and is set to -1 when it does not exit normally.
  int status = -1;
  std::string output;
};
// Both strings go to the shell unquoted, so they may hold several words, variable assignments or
// an env call, and the caller must quote what needs it.
ProgramRun RunProgram(const std::string& environment, const std::string& arguments) {
  const std::string cmd = environment + " " + BP_GAME_BINARY + " " + arguments + " 2>&1";
  ProgramRun run;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return run;
  char buf[4096];
  while (fgets(buf, sizeof buf, p)) run.output += buf;
  const int status = pclose(p);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}
}  // namespace

// An empty option value must be refused, not read as "use the default": for --prefs that default is the
// player's own store, whose saved game a headless run would lay out and clear.
TEST(ProgramOptions, RefusesEmptyValues) {
  const std::string home = testing::TempDir() + "empty_option_home";
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  for (const char* option : {"--prefs", "--screenshot", "--scene"}) {
    // Both variables point at the empty directory, so a store opened at its default place would
    // leave something there for the check below to find.
    const std::string environment = "HOME=" + home + " XDG_DATA_HOME=" + home;
    // The quoted '' reaches the program as an empty argument. With --frames 1 the run would still
    // end if the value were accepted.
    ProgramRun run = RunProgram(environment, std::string("--headless --frames 1 ") + option + " ''");
    EXPECT_NE(run.status, 0) << option << ": " << run.output;
    EXPECT_NE(run.output.find(option), std::string::npos) << option << ": " << run.output;
  }
  EXPECT_TRUE(std::filesystem::is_empty(home)) << "a run with an empty --prefs opened the default store";
  std::filesystem::remove_all(home);
}

// A counted run of frames is a headless run, like a screenshot: it needs no display and ends by itself.
TEST(ProgramOptions, FramesRunHeadlessWithoutADisplay) {
  ProgramRun run = RunProgram("env -u DISPLAY -u WAYLAND_DISPLAY", "--frames 2 --prefs :memory:");
  EXPECT_EQ(run.status, 0) << run.output;
}

// A window is refused, in one line naming the headless option, both without a display and with one that
// cannot be reached (where SDL would quietly draw to nowhere).
TEST(ProgramOptions, AWindowWithoutAReachableDisplayIsRefusedInOneLine) {
  // SDL_VIDEODRIVER is unset in the second case so that a driver chosen in the caller's
  // environment cannot decide the outcome.
  for (const char* environment : {"env -u DISPLAY -u WAYLAND_DISPLAY", "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:9471"}) {
    ProgramRun run = RunProgram(environment, "--prefs :memory:");
    EXPECT_EQ(run.status, 1) << environment << ": " << run.output;
    EXPECT_NE(run.output.find("blockpuzzle: no display found; to run without a window use --headless"), std::string::npos)
        << environment << ": " << run.output;
  }
}
#endif
