#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/runtime.h"

using namespace Engine;

TEST(Log, OffSwitchForcedOnAndMemorySink) {
  Log::SetEchoToStderr(false);
  Log::TakeLines();
  LogInfo("one");
  Log::SetEnabled(false);
  LogError("dropped");
  Log::SetForcedOn(true);
  LogError("kept by --log");
  Log::SetForcedOn(false);
  Log::SetEnabled(true);
  EXPECT_EQ(Log::TakeLines(), (std::vector<std::string>{"info: one", "error: kept by --log"}));
  EXPECT_TRUE(Log::TakeLines().empty());
  Log::SetEchoToStderr(true);
}

TEST(MainThreadDispatcher, WorkPostedFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
  Runtime rt;
  std::thread::id ranOn;
  std::thread worker([&] { MainThreadDispatcher::Post([&] { ranOn = std::this_thread::get_id(); }); });
  worker.join();
  EXPECT_EQ(MainThreadDispatcher::Pending(), 1u);
  EXPECT_EQ(ranOn, std::thread::id{});
  rt.StepFrames(1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(MainThreadDispatcher::Pending(), 0u);
}
