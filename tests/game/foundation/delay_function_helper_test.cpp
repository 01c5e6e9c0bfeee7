/*
 * Checks that an action handed to the helper runs once, on a later frame, after its own delay. The
 * tests step frames by hand and look at what was called in between. Several actions can wait side
 * by side, and switching the helper off or stopping it drops them for good.
 */
#include "game/foundation/delay_function_helper.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "tests/support/placed_manager.h"

namespace Project::Game {
namespace {

TEST(DelayFunctionHelper, ZeroDelayRunsOnTheNextFrameNotAtOnce) {
  Engine::Runtime rt;
  TestSupport::PlaceManager<DelayFunctionHelper>(rt);
  int calls = 0;
  DelayFunctionHelper::Checked().delayFunction([&] { ++calls; }, 0.0f);
  EXPECT_EQ(calls, 0);
  rt.StepFrames(1);
  EXPECT_EQ(calls, 1);
  rt.StepFrames(3);
  EXPECT_EQ(calls, 1);
}

TEST(DelayFunctionHelper, PendingActionsAreIndependentAndRunAfterTheirDelay) {
  Engine::Runtime rt;
  TestSupport::PlaceManager<DelayFunctionHelper>(rt);
  std::vector<int> order;
  DelayFunctionHelper& helper = DelayFunctionHelper::Checked();
  helper.delayFunction([&] { order.push_back(2); }, 0.5f);
  helper.delayFunction([&] { order.push_back(1); }, 0.25f);
  // Only the 0.25 s action is due by now, though it was added second. The next 20 frames reach
  // 0.67 s and bring the other.
  rt.StepFrames(20);  // 0.33 s
  EXPECT_EQ(order, std::vector<int>{1});
  rt.StepFrames(20);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(DelayFunctionHelper, DisablingOrStoppingCancelsWithoutCalling) {
  const std::function<void(DelayFunctionHelper&)> cancels[] = {
      [](DelayFunctionHelper& h) { h.object().SetActive(false); },
      [](DelayFunctionHelper& h) { h.SetEnabled(false); },
      [](DelayFunctionHelper& h) { h.Stop(); },
  };
  for (const auto& cancel : cancels) {
    Engine::Runtime rt;
    int calls = 0;
    DelayFunctionHelper* helper = &TestSupport::PlaceManager<DelayFunctionHelper>(rt);
    helper->delayFunction([&] { ++calls; }, 0.1f);
    cancel(*helper);
    rt.StepFrames(30);
    // Switching the helper back on would let an action that was merely paused run within the next
    // 30 frames, so a count of 0 means it was dropped.
    helper->SetEnabled(true);
    helper->object().SetActive(true);
    rt.StepFrames(30);
    EXPECT_EQ(calls, 0);
  }
}

}  // namespace
}  // namespace Project::Game
