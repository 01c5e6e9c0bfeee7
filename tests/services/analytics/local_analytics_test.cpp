// The analytics stand-in: its event file, its dependency check and its settings.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/platform/clock.h"
#include "services/analytics/analytics_settings.h"
#include "services/analytics/local_analytics.h"
#include "tests/engine/platform/temp_dir.h"

namespace Services {
namespace {
using Json = nlohmann::json;

// Splits on newlines without an empty entry for the last one; a file that can't be opened gives no
// lines.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Settings whose dependency check takes no time, so tests that are not about a slow check don't
// wait for one.
AnalyticsSettings Quick(bool available = true) {
  AnalyticsSettings s;
  s.available = available;
  s.checkMilliseconds = 0;
  return s;
}

// The log and the main thread dispatcher belong to the process, not to a test. They are emptied
// around each test because the tests count log lines and pending answers exactly, and a leftover
// would spoil the next count.
class LocalAnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetEchoToStderr(false);
    Engine::Log::Clear();
    Engine::MainThreadDispatcher::Drain();
  }
  void TearDown() override {
    // Runs answers that are still queued now, so they can't run in the middle of a later test.
    Engine::MainThreadDispatcher::Drain();
    Engine::Log::SetEchoToStderr(true);
  }
  Engine::Testing::TempDir dir;
};

TEST_F(LocalAnalyticsTest, EachEventIsOneJsonLineWithItsParametersInOrderAndRepeatedNamesKept) {
  const std::string path = dir.File("sub/analytics.jsonl");  // a missing folder is made
  const double before = Engine::Clock::Now();
  {
    // The scope ends the service before the file is read, and its destructor writes what is still
    // queued.
    LocalAnalytics service(Quick(), path);
    service.SetAnalyticsCollectionEnabled(true);
    // gold_spend comes twice with different values and status is empty; all four must reach the
    // file, so parameters are a list and not an object keyed by name.
    service.LogEvent("BUTTON_TRACKING", {{"Props_type", "bomb"}, {"gold_spend", 12}, {"gold_spend", 36}, {"status", ""}});
    service.LogEvent("EVT_RENAME", {{"name", "False"}});
  }
  const std::vector<std::string> lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 2u);
  // The fields in reading order, so the file reads well by eye.
  EXPECT_TRUE(lines[0].starts_with(R"({"time":")")) << lines[0];
  // Compares the raw text, because a parsed nlohmann::json object sorts its keys and would hide a
  // change of field order.
  EXPECT_NE(lines[0].find(R"("name":"BUTTON_TRACKING","parameters":[{"name":"Props_type","value":"bomb"},)"
                          R"({"name":"gold_spend","value":12},{"name":"gold_spend","value":36},)"
                          R"({"name":"status","value":""}]})"),
            std::string::npos)
      << lines[0];
  const Json second = Json::parse(lines[1]);
  EXPECT_EQ(second["name"], "EVT_RENAME");
  const std::string time = second["time"];
  EXPECT_TRUE(std::regex_match(time, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)"))) << time;
  // The year of the run: the stamp is the wall clock, not a frame count.
  const std::time_t now = static_cast<std::time_t>(before);
  // Broken down in UTC to match the stamp's closing Z; tm_year counts from 1900.
  std::tm parts{};
  gmtime_r(&now, &parts);
  EXPECT_EQ(std::stoi(time.substr(0, 4)), parts.tm_year + 1900);
}

TEST_F(LocalAnalyticsTest, AQuitRightAfterManyEventsWritesThemAllAfterWhatTheFileHeld) {
  const std::string path = dir.File("analytics.jsonl");
  // Stands for an earlier run's events. The service must append to the file, not truncate it.
  std::ofstream(path) << "{\"earlier\":true}\n";
  constexpr int kEvents = 2000;
  {
    LocalAnalytics service(Quick(), path);
    service.SetAnalyticsCollectionEnabled(true);
    for (int i = 0; i < kEvents; ++i) service.LogEvent("level_start", {{"best_score", i}});
  }  // no wait: the destructor writes what is queued
  const std::vector<std::string> lines = ReadLines(path);
  // The 2000 events and the line that was there before.
  ASSERT_EQ(lines.size(), kEvents + 1u);
  EXPECT_EQ(lines[0], "{\"earlier\":true}");
  // The earlier line takes index 0, so event i stands at i + 1: the last, 1999, is at 2000.
  // Checking the first two, the middle and the last shows that order held.
  for (int i : {0, 1, kEvents / 2, kEvents - 1})
    EXPECT_EQ(Json::parse(lines[i + 1])["parameters"][0]["value"], i) << i;
}

TEST_F(LocalAnalyticsTest, NothingIsCollectedOrWrittenUntilCollectionIsOn) {
  const std::string path = dir.File("analytics.jsonl");
  LocalAnalytics service(Quick(), path);
  EXPECT_FALSE(service.CollectionEnabled());
  // Dropped for good, not held back: switching collection on afterwards does not bring it back.
  service.LogEvent("START_GAME", {{"screen_name", "main_menu"}});
  service.SetAnalyticsCollectionEnabled(true);
  service.LogEvent("level_start", {{"best_score", 0}});
  // Writing goes on behind LogEvent, so the test waits, for 5 s at most, before it reads the file.
  ASSERT_TRUE(service.WaitIdle(5));
  const LocalAnalytics::SentRecord sent = service.TakeSent();
  ASSERT_EQ(sent.events.size(), 1u);
  EXPECT_EQ(sent.events[0].name, "level_start");
  // The service is still alive here, so an event's line must be readable once the service is idle
  // and not only after the destructor.
  EXPECT_EQ(ReadLines(path).size(), 1u);
  EXPECT_TRUE(service.TakeSent().events.empty()) << "taken once";
  EXPECT_EQ(Engine::Log::Lines(), std::vector<std::string>{"info: analytics: collection is off; dropped START_GAME"});
}

TEST_F(LocalAnalyticsTest, TheCheckAnswersOnTheMainThreadWithTheSetAvailability) {
  AnalyticsSettings settings = Quick();
  // Applies only while the service is unavailable: the first check below still answers Available.
  settings.unavailableStatus = DependencyStatus::UnavailableDisabled;
  LocalAnalytics service(settings, "");
  std::vector<DependencyStatus> answers;
  std::vector<std::thread::id> threads;
  auto record = [&](DependencyStatus s) {
    answers.push_back(s);
    threads.push_back(std::this_thread::get_id());
  };
  service.CheckAndFixDependenciesAsync(record);
  // Waiting idle ends the check but does not deliver the answer. That sits in the dispatcher as
  // one pending job until Drain runs it on this thread.
  ASSERT_TRUE(service.WaitIdle(5));
  EXPECT_TRUE(answers.empty()) << "the answer waits for the main thread";
  EXPECT_EQ(Engine::MainThreadDispatcher::Pending(), 1u);
  Engine::MainThreadDispatcher::Drain();
  service.SetAvailable(false);
  service.CheckAndFixDependenciesAsync(record);
  // Settle does both steps, the wait and the delivery, so no Drain follows it.
  service.Settle(5);
  EXPECT_EQ(answers, (std::vector<DependencyStatus>{DependencyStatus::Available, DependencyStatus::UnavailableDisabled}));
  // Both answers ran on the thread that drained, so a callback may touch main thread state without
  // a lock.
  EXPECT_EQ(threads, (std::vector<std::thread::id>(2, std::this_thread::get_id())));
}

TEST_F(LocalAnalyticsTest, AnAnswerThatArrivesAfterTheServiceIsGoneIsDropped) {
  bool answered = false;
  {
    LocalAnalytics service(Quick(), "");
    service.CheckAndFixDependenciesAsync([&](DependencyStatus) { answered = true; });
    // The check is finished and its answer queued before the service goes, which leaves a job that
    // outlives its service.
    ASSERT_TRUE(service.WaitIdle(5));
  }
  // The job stays in the queue and is counted, but running it must not call the callback, whose
  // captures may have died with the service's owner.
  EXPECT_EQ(Engine::MainThreadDispatcher::Pending(), 1u);
  Engine::MainThreadDispatcher::Drain();
  EXPECT_FALSE(answered);
}

TEST_F(LocalAnalyticsTest, AQuitDoesNotWaitForASlowCheck) {
  AnalyticsSettings slow = Quick();
  slow.checkMilliseconds = 5000;
  bool answered = false;
  {
    LocalAnalytics service(slow, "");
    service.CheckAndFixDependenciesAsync([&](DependencyStatus) { answered = true; });
    // Proves that the check is really in progress when the destructor runs; otherwise the test
    // would pass without testing anything.
    EXPECT_FALSE(service.WaitIdle(0.05)) << "still checking";
  }  // would hang the test for 5 s if it waited
  Engine::MainThreadDispatcher::Drain();
  // A check cut short by the destructor gives no answer at all, not even a failed one.
  EXPECT_FALSE(answered);
  EXPECT_EQ(Engine::MainThreadDispatcher::Pending(), 0u);
}

TEST_F(LocalAnalyticsTest, AtTheQuitPendingChecksAnswerAtOnceAndTheirEventsAreWritten) {
  AnalyticsSettings slow = Quick();
  slow.checkMilliseconds = 5000;
  const std::string path = dir.File("analytics.jsonl");
  std::vector<int> answered;
  {
    LocalAnalytics service(slow, path);
    service.SetAnalyticsCollectionEnabled(true);
    // The second answer starts a check of its own, as the level-end report does.
    service.CheckAndFixDependenciesAsync([&](DependencyStatus) {
      answered.push_back(1);
      service.LogEvent("first", {});
    });
    service.CheckAndFixDependenciesAsync([&](DependencyStatus) {
      answered.push_back(2);
      // Started from inside an answer, so FinishPendingChecks has to look again after each
      // callback and not just work through the checks it found at the start.
      service.CheckAndFixDependenciesAsync([&](DependencyStatus) {
        answered.push_back(3);
        service.LogEvent("third", {});
      });
    });
    service.FinishPendingChecks(2.0);  // well before the 3 x 5 s the checks would take
    // No Drain came before this, so the answers ran inside FinishPendingChecks, in the order the
    // checks were asked for.
    EXPECT_EQ(answered, (std::vector<int>{1, 2, 3}));
  }
  const std::vector<std::string> lines = ReadLines(path);
  // Answers 1 and 3 log an event each and answer 2 logs none, so "third" is the second line.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Json::parse(lines[1])["name"], "third");
  Engine::MainThreadDispatcher::Drain();  // the answers' hand-over notices find nothing left
  EXPECT_EQ(answered.size(), 3u);
}

TEST_F(LocalAnalyticsTest, AFileThatCannotBeOpenedIsLoggedOnceAndTheEventsAreStillSent) {
  std::ofstream(dir.File("plain")) << "x";
  // Neither the folder nor the file can be made, as "plain" is already a regular file.
  const std::string path = dir.File("plain/analytics.jsonl");  // under a file, not a folder
  LocalAnalytics service(Quick(), path);
  service.SetAnalyticsCollectionEnabled(true);
  service.LogEvent("START_GAME", {});
  // Idle between the two events, so the second reaches a service that has already failed to open
  // the file and must not complain again.
  ASSERT_TRUE(service.WaitIdle(5));
  service.LogEvent("START_GAME", {});
  ASSERT_TRUE(service.WaitIdle(5));
  // The record for the driver doesn't depend on the file: both events are in it.
  EXPECT_EQ(service.TakeSent().events.size(), 2u);
  const std::vector<std::string> lines = Engine::Log::Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("error: analytics: cannot open " + path)) << lines[0];
}

TEST_F(LocalAnalyticsTest, TheRecordForTheDriverKeepsTheNewestAndCountsTheRest) {
  LocalAnalytics service(Quick(), "");
  service.SetAnalyticsCollectionEnabled(true);
  // Five more than the record holds: events 0 to 4 fall out and the oldest one left carries the
  // value 5.
  for (std::size_t i = 0; i < LocalAnalytics::kRecordLimit + 5; ++i)
    service.LogEvent("e", {{"i", static_cast<std::int64_t>(i)}});
  const LocalAnalytics::SentRecord sent = service.TakeSent();
  EXPECT_EQ(sent.dropped, 5u);
  ASSERT_EQ(sent.events.size(), LocalAnalytics::kRecordLimit);
  EXPECT_EQ(std::get<std::int64_t>(sent.events.front().parameters[0].value), 5);
}

TEST(AnalyticsSettings, EntriesAreReadAndABadOneIsLoggedAndKeepsItsDefault) {
  Engine::Log::SetEchoToStderr(false);
  // Each row gives a text, the four values expected from it and the number of log lines. A refused
  // entry costs one line and leaves the other entries alone.
  const struct {
    const char* text;
    bool available;
    DependencyStatus status;
    int ms;
    const char* file;
    int errors;
  } cases[] = {
      {R"({})", true, DependencyStatus::UnavailableOther, 15, "analytics.jsonl", 0},
      {R"({"analytics":{"available":false,"unavailableStatus":"UnavailableMissing","checkMilliseconds":0,"fileName":"a.jsonl"}})",
       false, DependencyStatus::UnavailableMissing, 0, "a.jsonl", 0},
      {R"({"analytics":{"available":"no"}})", true, DependencyStatus::UnavailableOther, 15, "analytics.jsonl", 1},
      {R"({"analytics":{"unavailableStatus":"Available"}})", true, DependencyStatus::UnavailableOther, 15, "analytics.jsonl", 1},
      {R"({"analytics":{"unavailableStatus":"Sleeping"}})", true, DependencyStatus::UnavailableOther, 15, "analytics.jsonl", 1},
      {R"({"analytics":{"checkMilliseconds":-1}})", true, DependencyStatus::UnavailableOther, 15, "analytics.jsonl", 1},
      {R"({"analytics":{"checkMilliseconds":60000}})", true, DependencyStatus::UnavailableOther, 15, "analytics.jsonl", 1},
      {R"({"analytics":{"fileName":"../../etc/x"}})", true, DependencyStatus::UnavailableOther, 15, "analytics.jsonl", 1},
      {R"({"analytics":{"fileName":".."}})", true, DependencyStatus::UnavailableOther, 15, "analytics.jsonl", 1},
      {R"({"analytics":[]})", true, DependencyStatus::UnavailableOther, 15, "analytics.jsonl", 1},
      {R"(not json)", true, DependencyStatus::UnavailableOther, 15, "analytics.jsonl", 0},
  };
  for (const auto& c : cases) {
    // Cleared for each row, so the count belongs to that text alone.
    Engine::Log::Clear();
    const AnalyticsSettings s = AnalyticsSettings::Parse(c.text, "settings.json");
    EXPECT_EQ(s.available, c.available) << c.text;
    EXPECT_EQ(s.unavailableStatus, c.status) << c.text;
    EXPECT_EQ(s.checkMilliseconds, c.ms) << c.text;
    EXPECT_EQ(s.fileName, c.file) << c.text;
    EXPECT_EQ(static_cast<int>(Engine::Log::Lines().size()), c.errors) << c.text;
  }
  // These tests don't use the fixture, so the echo has to be switched back on by hand.
  Engine::Log::SetEchoToStderr(true);
}

TEST(AnalyticsSettings, TheShippedSettingsMakeTheServiceAvailable) {
  std::ifstream in(std::string(BP_SOURCE_DATA_DIR) + "/settings.json");
  // The extra parentheses around the first iterator keep the compiler from reading this line as a
  // function declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const AnalyticsSettings s = AnalyticsSettings::Parse(text, "settings.json");
  EXPECT_TRUE(s.available);
  EXPECT_EQ(s.fileName, "analytics.jsonl");
}

// The event file goes into the folder of the preferences store. An empty path and SQLite's
// in-memory name have no folder, so both fall back to that of the default store.
TEST(LocalAnalyticsPath, TheFileLivesBesideTheStoreOrBesideTheDefaultStore) {
  const struct {
    const char* prefs;
    const char* expected;
  } cases[] = {
      {"/tmp/run1/prefs.db", "/tmp/run1/a.jsonl"},
      {"", "/home/p/.local/share/blockpuzzle/a.jsonl"},
      {":memory:", "/home/p/.local/share/blockpuzzle/a.jsonl"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LocalAnalytics::PathBeside(c.prefs, "/home/p/.local/share/blockpuzzle/prefs.db", "a.jsonl"), c.expected)
        << c.prefs;
}

TEST(DependencyStatusNames, EveryNameReadsBackAsItsStatus) {
  // Counts from 0 to UnavailableOther, so that must stay the last status and the values must have
  // no gaps; a status added after it would go untested.
  for (int i = 0; i <= static_cast<int>(DependencyStatus::UnavailableOther); ++i) {
    const auto status = static_cast<DependencyStatus>(i);
    EXPECT_EQ(DependencyStatusFromName(DependencyStatusName(status)), status) << i;
  }
  // Names match by exact case, and an unknown one gives no value instead of some default status.
  EXPECT_EQ(DependencyStatusFromName("available"), std::nullopt);
}

}  // namespace
}  // namespace Services
