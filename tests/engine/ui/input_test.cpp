/*
 * Checks that key reports wait for the next frame, that down and up edges last one frame, and that
 * held keys do not carry over to a new event system. SetKey records a change, and stepping the
 * scene's runtime turns it into the state that GetKey, GetKeyDown and GetKeyUp return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/input.h"
#include "tests/engine/ui/ui_scene.h"

using namespace Engine;
using UiTest::UiScene;

namespace {
struct Seen {
  bool held, down, up;
  friend bool operator==(const Seen&, const Seen&) = default;
};

Seen Read(const std::string& key) { return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)}; }

TEST(Input, ChangesTakeEffectInTheNextFrameAndEdgesLastOneFrame) {
  struct Step {
    std::vector<bool> reports;  // SetKey calls made before the frame
    Seen after;
  } steps[] = {
      {{true}, {true, true, false}},
      {{}, {true, false, false}},
      {{true}, {true, false, false}},  // a repeat of the held state is no new press
      {{false}, {false, false, true}},
      {{}, {false, false, false}},
      {{true, false}, {false, true, true}},  // a tap between two frames is not lost
      {{}, {false, false, false}},
  };
  UiScene s;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    // Reported as "Escape" but read as "escape", so key names have to match whatever their case.
    for (bool down : steps[i].reports) Input::SetKey("Escape", down);
    // The new reports must not show yet: what is read is still the state after the previous frame.
    EXPECT_EQ(Read("escape"), i == 0 ? (Seen{false, false, false}) : steps[i - 1].after) << "before frame " << i;
    s.rt.StepFrames(1);
    EXPECT_EQ(Read("escape"), steps[i].after) << "frame " << i;
  }
  EXPECT_EQ(Read("space"), (Seen{false, false, false}));
}

TEST(Input, ANewEventSystemStartsWithNoKeysHeld) {
  {
    UiScene first;
    Input::SetKey("space", true);
    first.rt.StepFrames(1);
    ASSERT_TRUE(Input::GetKey("space"));
  }
  UiScene second;
  second.rt.StepFrames(1);
  EXPECT_FALSE(Input::GetKey("space"));
}

}  // namespace
