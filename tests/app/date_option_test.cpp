// The --date development option: the run's theme follows the day given, the driver's state names it, and
// a text that is not a calendar day is refused.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#ifdef BP_GAME_BINARY
namespace {

// A code of -1 means that no exit code was obtained, as when popen fails, so it matches neither 0
// nor 2.
struct Outcome {
  int code = -1;
  std::string out;
};

Outcome Program(const std::string& options, const std::string& input) {
  // The input is the format string of the shell's printf, which turns a backslash and n into a
  // line end; a percent sign or single quote in it would change the command.
  const std::string cmd = "printf '" + input + "' | " + BP_GAME_BINARY + " " + options + " 2>&1";
  Outcome run;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return run;
  static char buf[1 << 16];
  while (fgets(buf, sizeof buf, p)) run.out += buf;
  const int status = pclose(p);
  // A pipeline's status is that of its last command, so this is the game's exit code and not
  // printf's.
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string ThemeOn(const std::string& date) {
  const Outcome run = Program("--headless --automation --prefs :memory: --scene 'Main Menu' --date " + date,
                          "{\"cmd\":\"step\",\"frames\":2}\\n{\"cmd\":\"state\"}\\n");
  // The first line answers the step, the second the state. With no line end at all, npos + 1 wraps
  // to 0 and the whole output is tried; text that does not parse then ends up in the returned
  // message.
  const std::size_t second = run.out.find('\n') + 1;
  const nlohmann::json state = nlohmann::json::parse(run.out.substr(second, run.out.find('\n', second) - second), nullptr, false);
  return state.is_object() ? state["state"].value("theme", "(none)") : "(no answer: " + run.out + ")";
}

TEST(DateOption, TheRunWearsTheThemeOfTheDayGiven) {
  EXPECT_EQ(ThemeOn("2026-12-15"), "winter");
  EXPECT_EQ(ThemeOn("2027-01-02"), "winter");
  EXPECT_EQ(ThemeOn("2026-10-10"), "autumn");
  EXPECT_EQ(ThemeOn("2026-04-15"), "spring");
  EXPECT_EQ(ThemeOn("2026-07-15"), "default");
}

TEST(DateOption, ATextThatIsNoCalendarDayIsRefused) {
  // 2027 is not a leap year and April has 30 days, so these need a real calendar check, not just a
  // pattern.
  for (const char* bad : {"2027-02-29", "2026-04-31", "2026-13-01", "15-12-2026", "2026-12-15x", "tomorrow"}) {
    const Outcome run = Program(std::string("--headless --frames 1 --prefs :memory: --date ") + bad, "");
    EXPECT_EQ(run.code, 2) << bad;
    EXPECT_NE(run.out.find("--date needs a calendar day as YYYY-MM-DD"), std::string::npos) << run.out;
  }
  EXPECT_EQ(Program("--headless --frames 1 --prefs :memory: --date 2028-02-29", "").code, 0) << "a leap day";
}

}  // namespace
#endif
