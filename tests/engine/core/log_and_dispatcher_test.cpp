/*
 * Covers the two pieces of engine state that other threads may touch: the log's memory sink and
 * the queue of work for the main thread. Both are static, so the log tests empty the sink first
 * and restore the switches they change.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/runtime.h"

using namespace Engine;

TEST(Log, OffSwitchForcedOnAndMemorySink) {
  Log::SetEchoToStderr(false);
  // Drops whatever earlier tests logged, since the comparison below is exact.
  Log::TakeLines();
  LogInfo("one");
  Log::SetEnabled(false);
  LogError("dropped");
  // Being forced on wins over being disabled, so the second error is kept while the first is lost.
  Log::SetForcedOn(true);
  LogError("kept by --log");
  Log::SetForcedOn(false);
  Log::SetEnabled(true);
  EXPECT_EQ(Log::TakeLines(), (std::vector<std::string>{"info: one", "error: kept by --log"}));
  EXPECT_TRUE(Log::TakeLines().empty());
  Log::SetEchoToStderr(true);
}

TEST(Log, LinesCanBeReadWhileAnotherThreadLogsAndTheSinkStaysBounded) {
  Log::SetEchoToStderr(false);
  Log::Clear();
  constexpr int kWritten = 25000;  // more than the sink keeps
  std::atomic<bool> done{false};
  std::thread writer([&] {
    for (int i = 0; i < kWritten; ++i) LogInfo("line " + std::to_string(i) + " long enough to live on the heap");
    done = true;
  });
  bool wellFormed = true;
  // Only this thread touches wellFormed; the atomic flag is what the two threads share.
  while (!done)
    for (const std::string& line : Log::Lines()) wellFormed = wellFormed && line.starts_with("info: line ");
  writer.join();
  std::vector<std::string> kept = Log::Lines();
  EXPECT_TRUE(wellFormed);
  EXPECT_LE(kept.size(), 10000u);
  ASSERT_FALSE(kept.empty());
  // The newest line must survive, so a full sink has to drop older ones.
  EXPECT_EQ(kept.back(), "info: line " + std::to_string(kWritten - 1) + " long enough to live on the heap");
  Log::Clear();
  Log::SetEchoToStderr(true);
}

TEST(MainThreadDispatcher, WorkPostedFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
  Runtime rt;
  std::thread::id ranOn;
  std::thread worker([&] { MainThreadDispatcher::Post([&] { ranOn = std::this_thread::get_id(); }); });
  worker.join();
  EXPECT_EQ(MainThreadDispatcher::Pending(), 1u);
  // A default thread id stands for no thread, which shows the work has not run yet.
  EXPECT_EQ(ranOn, std::thread::id{});
  rt.StepFrames(1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(MainThreadDispatcher::Pending(), 0u);
}
