// Connectivity, focus, pause and quit as the application status sees them, on the real scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/application.h"
#include "game/screens/application_status.h"
#include "tests/support/game_fixture.h"

namespace Project::Game {
namespace {

// Fixes what the platform reports about the network, loads the real scenes on a runtime and reads
// the log back to count the checks made. The log is emptied before each test, so every count
// starts from zero.
class Connectivity : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetEchoToStderr(false);
    Engine::Log::Clear();
  }
  void TearDown() override {
    // The override is static and outlives the fixture; left set, it would decide the connectivity
    // of later tests.
    Engine::Application::SetOnlineOverride(std::nullopt);
    Engine::Log::SetEchoToStderr(true);
  }
  ApplicationStatus& Start(bool online) {
    // The override has to be in place before the load, because the status takes its first reading
    // as the scene starts.
    Engine::Application::SetOnlineOverride(online);
    game.Load("Main Menu");
    game.rt.StepFrames(1);
    return *ApplicationStatus::instance.get();
  }
  // A network check needs the focus to come back, so the loss is sent first. Both halves reach the
  // status and both can log.
  void Regain() {
    game.rt.BroadcastFocus(false);
    game.rt.BroadcastFocus(true);
  }
  // Matches whole lines, level prefix included, so a longer line that merely contains the text is
  // not counted.
  static int Count(const std::string& line) {
    const std::vector<std::string> lines = Engine::Log::Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), "info: " + line));
  }

  TestSupport::GameFixture game;
};

TEST_F(Connectivity, AnOfflineStartWaitsForTheFocusToComeBack) {
  ApplicationStatus& status = Start(false);
  EXPECT_FALSE(status.internetApp);
  // Start has already stepped one frame, which took one fixed step off the wait; adding it back
  // gives the full starting value.
  EXPECT_FLOAT_EQ(status.timeRecheckNet + Engine::Time::kFixedStep, ApplicationStatus::kOfflineStartWait);
  Engine::Application::SetOnlineOverride(true);
  game.Seconds(30);
  EXPECT_FALSE(status.internetApp) << "no polling before the focus comes back";
  Regain();
  EXPECT_TRUE(status.internetApp);
  EXPECT_EQ(Count("Internet: Yes"), 1);
}

TEST_F(Connectivity, OfflineAfterACheckItLooksAgainEveryFiveSeconds) {
  ApplicationStatus& status = Start(false);
  Regain();
  EXPECT_EQ(Count("Internet: Not"), 1);
  EXPECT_FLOAT_EQ(status.timeRecheckNet, 5);
  game.Seconds(5.1);
  EXPECT_EQ(Count("Internet: Not"), 2) << "the re-check ran once in 5 s";
  Engine::Application::SetOnlineOverride(true);
  // Counted from the focus, the checks fall at about 5 s and 10 s. This stops at 9.9 s, still
  // offline although the network is back, and the next 0.3 s crosses the check at 10 s.
  game.Seconds(4.8);
  EXPECT_FALSE(status.internetApp);
  game.Seconds(0.3);
  EXPECT_TRUE(status.internetApp);
  game.Seconds(20);
  EXPECT_EQ(Count("Internet: Yes"), 1) << "online, nothing polls";
}

TEST_F(Connectivity, AnOnlineStartIsOnlineAndALostNetworkShowsAtTheNextFocus) {
  ApplicationStatus& status = Start(true);
  EXPECT_TRUE(status.internetApp);
  Engine::Application::SetOnlineOverride(false);
  game.Seconds(10);
  EXPECT_TRUE(status.internetApp);
  Regain();
  EXPECT_FALSE(status.internetApp);
}

TEST_F(Connectivity, FocusRunsTheHandlerOnlyWhileAskedTo) {
  ApplicationStatus& status = Start(true);
  int runs = 0;
  status.focusCallback.Subscribe([&runs] { ++runs; });
  status.focusCall = false;
  Regain();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Count("Internet: Yes"), 1) << "the focus still re-checks the network";
  status.focusCall = true;
  Regain();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Count("call invoke"), 1);
  // The lines of the first round trip say False, so only the second one's loss and gain match.
  EXPECT_EQ(Count("focus call: True"), 2) << "both the loss and the gain are logged";
}

TEST_F(Connectivity, PauseAndQuitRunTheirCallbacks) {
  ApplicationStatus& status = Start(true);
  std::vector<std::string> calls;
  status.pauseCallback = [&calls] { calls.push_back("pause"); };
  status.quitCallback = [&calls] { calls.push_back("quit"); };
  game.rt.BroadcastPause(true);
  // The return from pause reaches the status too but must not run the callback, hence a single
  // "pause" in the list.
  game.rt.BroadcastPause(false);
  game.rt.BroadcastQuit();
  EXPECT_EQ(calls, (std::vector<std::string>{"pause", "quit"}));
}

TEST_F(Connectivity, TheStatusOfTheFirstSceneLastsTheRun) {
  ApplicationStatus& first = Start(true);
  first.focusCall = true;
  // Loading another scene must neither replace the status nor add a second one; the flag set
  // before the load shows that its state is kept as well.
  game.Load("MainScene");
  game.rt.StepFrames(1);
  EXPECT_EQ(ApplicationStatus::instance.get(), &first);
  EXPECT_EQ(game.rt.FindObjectsOfType<ApplicationStatus>().size(), 1u);
  EXPECT_TRUE(first.focusCall);
}

}  // namespace
}  // namespace Project::Game
