/*
 * Runs the real game program through a shell pipe and checks how it takes a mode from its command
 * line. Commands go in as one JSON text per line, and the combined output comes back with the exit
 * code. For the driven game that output is split into one JSON answer per line, so an answer is
 * found by the position of its command.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#ifdef BP_GAME_BINARY
namespace {
using Json = nlohmann::json;

struct ProgramRun {
  int code = -1;
  std::string out;
};

// Runs the program with these options and the given driver commands; stderr goes with stdout.
ProgramRun Program(const std::string& options, const std::vector<std::string>& commands) {
  std::string input;
  // The two characters backslash and n are added here, and printf makes the line end of them.
  for (const std::string& c : commands) input += c + "\\n";
  const std::string cmd = "printf '" + input + "' | " + BP_GAME_BINARY + " " + options + " 2>&1";
  ProgramRun run;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return run;
  static char buf[1 << 20];
  while (fgets(buf, sizeof buf, p)) run.out += buf;
  const int status = pclose(p);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::vector<Json> Answers(const std::string& out) {
  std::vector<Json> answers;
  std::size_t start = 0;
  // Text after the last line end is dropped. A line that is not JSON makes parse throw, and that
  // includes anything written to stderr, which shares this output.
  for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
    answers.push_back(Json::parse(out.substr(start, end - start)));
  return answers;
}

TEST(ModeOption, AnUnknownModeIsRefusedWithTheListOfModes) {
  const ProgramRun run = Program("--headless --frames 1 --mode HEXAGON", {});
  EXPECT_EQ(run.code, 2);
  // The whole output is compared, so one extra line on either stream fails the test.
  EXPECT_EQ(run.out, "blockpuzzle: no mode named 'HEXAGON'; the modes are CLASSIC, TIMED, BLAST, ADVANCE, CHALLENGE\n");
  EXPECT_EQ(Program("--headless --mode", {}).code, 2) << "the option needs a name";
}

TEST(ModeOption, ATimedGameRunsItsClockToTheGameOverScreen) {
  // With the settings' adverts: the lost game's interstitial comes up, and the game-over screen follows
  // once it has been closed (game time stands still under it).
  const ProgramRun run = Program("--headless --automation --seed 4 --prefs :memory: --scene MainScene --mode TIMED",
                          {R"({"cmd":"step","seconds":1.1})", R"({"cmd":"state"})", R"({"cmd":"step","seconds":60})",
                           R"({"cmd":"state"})", R"({"cmd":"step","seconds":4})", R"({"cmd":"ads"})",
                           R"({"cmd":"step","seconds":1})", R"({"cmd":"ad_close"})", R"({"cmd":"step","seconds":1.1})",
                           R"({"cmd":"state"})", R"({"cmd":"quit"})"});
  ASSERT_EQ(run.code, 0) << run.out;
  const std::vector<Json> answers = Answers(run.out);
  // One answer for each of the eleven commands; the indexes below rely on it.
  ASSERT_EQ(answers.size(), 11u) << run.out;
  const Json& early = answers[1]["state"];
  EXPECT_EQ(early["mode"], "TIMED");
  EXPECT_LT(early["timeRemaining"].get<double>(), 60.0);
  // After 1.1 s of stepping, 60 - 1.1 = 58.9 would be left had the clock run all that time, so it
  // must have started, but a little later.
  EXPECT_GT(early["timeRemaining"].get<double>(), 58.9);
  // By now 1.1 + 60 = 61.1 s have been stepped, more than the clock's 60.
  const Json& out = answers[3]["state"];
  EXPECT_EQ(out["gameOverReason"], "TIME_OVER");
  EXPECT_EQ(answers[5]["showing"].value("format", ""), "interstitial") << answers[5];
  EXPECT_EQ(answers[7]["ok"], true) << answers[7];
  EXPECT_EQ(answers[9]["state"]["stack"], Json::parse(R"(["GamePlay","GameOver"])"));
}

}  // namespace
#endif
