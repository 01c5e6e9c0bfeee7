/*
 * Tests the rank lookup, the counter loaded from the preferences and the delayed call of
 * ReferenceHelper. Every test builds its own Engine::Runtime, and where time has to pass it steps
 * the frames by hand. The counter is read through the current Engine::Prefs, so a store must be
 * made current before the first frame runs.
 */
#include "game/foundation/reference_helper.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "tests/support/placed_manager.h"

namespace Project::Game {
namespace {

struct RankCase {
  std::int32_t score;
  std::int32_t from;
  std::int32_t expected;
};

TEST(ReferenceHelper, CheckNewRankIndexFindsTheRankReached) {
  Engine::Runtime rt;
  TestSupport::PlaceManager<ReferenceHelper>(rt);
  ReferenceHelper& helper = ReferenceHelper::Checked();
  const RankCase cases[] = {
      {24000, 0, 1},   // exactly a threshold counts as reached
      {29999, 1, 1},   // just below the next one
      {30000, 1, 2},
      {95000, 2, 4},   // several ranks at once
      {300000, 3, 3},  // no higher threshold: the starting index comes back
  };
  for (const RankCase& c : cases)
    EXPECT_EQ(helper.CheckNewRankIndex(c.score, c.from), c.expected) << c.score << " from " << c.from;
}

TEST(ReferenceHelper, FirstFrameLoadsTheFinishedGamesCounter) {
  Engine::Prefs store;
  store.Open(":memory:");
  Engine::Prefs::SetCurrent(&store);
  store.SetInt("reset_time", 7);
  {
    Engine::Runtime rt;
    ReferenceHelper& helper = rt.ActiveScene().CreateObject("Refs").AddComponent<ReferenceHelper>();
    EXPECT_EQ(helper.countResetGame, 0);
    rt.StepFrames(1);
    EXPECT_EQ(helper.countResetGame, 7);
  }
  // The current store is a pointer to the local store above, so it is cleared before that object
  // goes out of scope. The inner block has ended the runtime by then, while the store was still in
  // place.
  Engine::Prefs::SetCurrent(nullptr);
}

struct Caller : Engine::Component {};

TEST(ReferenceHelper, DelayCallFuncRunsOnTheCallerAndDiesWithIt) {
  Engine::Runtime rt;
  Caller& stays = rt.ActiveScene().CreateObject("Stays").AddComponent<Caller>();
  Caller& leaves = rt.ActiveScene().CreateObject("Leaves").AddComponent<Caller>();
  int calls = 0, cancelled = 0;
  stays.StartRoutine(ReferenceHelper::DelayCallFunc(0.5f, [&] { ++calls; }));
  leaves.StartRoutine(ReferenceHelper::DelayCallFunc(0.5f, [&] { ++cancelled; }));
  rt.StepFrames(20);
  // Twenty frames are less than the half second of delay and forty are more. Switching the object
  // off midway, without destroying it, is enough to drop its pending call.
  leaves.object().SetActive(false);
  EXPECT_EQ(calls, 0);
  rt.StepFrames(20);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(cancelled, 0);
}

}  // namespace
}  // namespace Project::Game
