// The leaderboard's settings: read from the settings file with a logged default for anything missing or
// broken (never showing the token), a base address that replaces scheme, host and port, and the rule that
// keeps the token off plain http to other machines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "game/leaderboard/leaderboard_settings.h"

namespace Project::Game {
namespace {

// The log is cleared first because the last check needs it empty: a missing or broken entry would
// be logged, so no lines means nothing fell back to its default. The real data folder is read, so
// a changed address or limit in the shipped file has to be changed here too. The token is only
// checked for being present.
TEST(LeaderboardClientSettings, TheShippedSettingsPointAtTheLocalServiceWithTheirLimits) {
  Engine::Resources::SetDataDir(BP_SOURCE_DATA_DIR);
  Engine::Log::Clear();
  const LeaderboardSettings s = LeaderboardSettings::Load();
  EXPECT_EQ(s.requestURL, "http://127.0.0.1:8407/leaderboard/top");
  EXPECT_EQ(s.createURL, "http://127.0.0.1:8407/leaderboard/player");
  EXPECT_FALSE(s.token.empty());
  EXPECT_EQ(s.http.timeoutSeconds, 10);
  EXPECT_EQ(s.http.connectTimeoutSeconds, 5);
  EXPECT_EQ(s.http.maxAnswerBytes, 262144u);
  EXPECT_TRUE(Engine::Log::Lines().empty());
}

// Parse gives back usable settings whatever the text is, so each case checks both the error line
// and the values that stand in. The broken entries sit beside a recognisable token, which would
// show up in the log if an error quoted the whole object.
TEST(LeaderboardClientSettings, ABrokenEntryIsLoggedAndDefaultedWithoutShowingTheToken) {
  struct Case {
    const char* text;
    const char* logged;  // part of the one error line, or "" for none
  };
  const std::vector<Case> cases = {
      {"not json", "not a JSON object"},
      {"{}", "no 'leaderboard' object"},
      {R"({"leaderboard":[]})", "no 'leaderboard' object"},
      {R"({"leaderboard":{"token":"s3cr3t-v","requestURL":7}})", "'requestURL' is not a text"},
      {R"({"leaderboard":{"token":"s3cr3t-v","timeoutSeconds":-1}})", "'timeoutSeconds' is not a positive number"},
      {R"({"leaderboard":{"token":"s3cr3t-v","connectTimeoutSeconds":"5"}})", "'connectTimeoutSeconds' is not a positive number"},
      {R"({"leaderboard":{"token":"s3cr3t-v","maxAnswerBytes":1.5}})", "'maxAnswerBytes' is not a positive whole number"},
      {R"({"leaderboard":{"token":["s3cr3t-v"]}})", "'token' is not a text"},
      {R"({"leaderboard":{"token":""}})", "'token' is missing or empty"},
  };
  const LeaderboardSettings defaults;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Without clearing, a line left by an earlier case could satisfy this one.
    Engine::Log::Clear();
    const LeaderboardSettings s = LeaderboardSettings::Parse(c.text, "settings.json");
    EXPECT_EQ(s.requestURL, defaults.requestURL);
    EXPECT_EQ(s.http.timeoutSeconds, defaults.http.timeoutSeconds);
    EXPECT_EQ(s.http.connectTimeoutSeconds, defaults.http.connectTimeoutSeconds);
    EXPECT_EQ(s.http.maxAnswerBytes, defaults.http.maxAnswerBytes);
    bool found = false;
    for (const std::string& line : Engine::Log::Lines()) {
      // The expected text may stand in any of the lines, while the token check below applies to
      // every line. It looks for a shortened form, so a token that was logged only in part is
      // caught as well.
      found = found || line.find(c.logged) != std::string::npos;
      EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
    }
    EXPECT_TRUE(found) << c.logged;
  }
}

TEST(LeaderboardClientSettings, ABaseReplacesSchemeHostAndPortOfBothAddresses) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"http://127.0.0.1:8407/leaderboard/top", "http://127.0.0.1:9000", "http://127.0.0.1:9000/leaderboard/top"},
      {"http://127.0.0.1:8407/leaderboard/top", "https://lb.example.org/", "https://lb.example.org/leaderboard/top"},
      {"https://a.example.org/x?y=1", "http://[::1]:81", "http://[::1]:81/x?y=1"},
      {"http://host", "http://other:1", "http://other:1"},
      {"no scheme/path", "http://other:1", "no scheme/path"},
  };
  for (const auto& [url, base, result] : cases) EXPECT_EQ(LeaderboardSettings::WithBase(url, base), result) << url << " " << base;

  Engine::Resources::SetDataDir(BP_SOURCE_DATA_DIR);
  LeaderboardSettings::SetBaseOverride("http://127.0.0.1:9911/");
  const LeaderboardSettings s = LeaderboardSettings::Load();
  // The override is static and outlives this test, so it is reset at once. The settings already
  // loaded keep port 9911, and the last check shows that a new Load is back on 8407.
  LeaderboardSettings::SetBaseOverride("");
  EXPECT_EQ(s.requestURL, "http://127.0.0.1:9911/leaderboard/top");
  EXPECT_EQ(s.createURL, "http://127.0.0.1:9911/leaderboard/player");
  EXPECT_EQ(LeaderboardSettings::Load().requestURL, "http://127.0.0.1:8407/leaderboard/top");
}

// Ports run from 1 to 65535, so 0 and 65536 are both refused. One closing slash is accepted, but a
// path, a query or a user name is not, since the base may replace nothing beyond scheme, host and
// port.
TEST(LeaderboardClientSettings, ABaseIsASchemeAndAHostWithAnOptionalPortOnly) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"http://127.0.0.1:9000", true},  {"https://lb.example.org", true}, {"http://localhost:1/", true},
      {"http://[::1]:8407", true},      {"ftp://host", false},            {"http://", false},
      {"http://host/path", false},      {"http://host?x", false},         {"http://u:p@host", false},
      {"http://host:0", false},         {"http://host:65536", false},     {"http://host:8x", false},
      {"127.0.0.1:9000", false},        {"", false},
  };
  for (const auto& [base, valid] : cases) EXPECT_EQ(LeaderboardSettings::IsValidBase(base), valid) << base;
}

TEST(LeaderboardClientSettings, TheTokenGoesOverHttpsOrToThisMachineOnly) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://lb.example.org/top", true},       {"http://127.0.0.1:8407/top", true},
      {"http://127.9.9.9/top", true},             {"http://localhost:8407/top", true},
      {"HTTP://LOCALHOST/top", true},             {"http://[::1]:8407/top", true},
      {"http://lb.example.org/top", false},       {"http://127.0.0.1.example.org/top", false},
      {"http://127.0.0.1@lb.example.org/top", false}, {"ftp://127.0.0.1/top", false},
      {"127.0.0.1/top", false},
  };
  for (const auto& [url, allowed] : cases) EXPECT_EQ(LeaderboardSettings::MayCarryToken(url), allowed) << url;
}

}  // namespace
}  // namespace Project::Game
