/*
 * Checks point queries, falling bodies and the fixed-step world. Query cases build canvases with
 * box colliders and ask which object lies on top at a world point, without stepping a frame. Body
 * tests step the runtime and compare positions with the formulas for free fall, and the last tests
 * show that motion depends on whole steps of a sixtieth and not on how the time is cut into
 * frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "tests/engine/ui/ui_scene.h"

using namespace Engine;
using UiTest::UiScene;

namespace {
// Colliders are placed in world units; the canvas objects sit at the canvas centre, so canvas units
// are world units times 192.
constexpr float kU = 192.0f;

struct PhysicsScene : UiScene {
  // The base class is constructed first, so its rt exists when physics is installed on it.
  PhysicsScene() { Physics2D::Install(rt); }
  // A collider object at world (x, y) with a canvas-unit box.
  Object& Collider(Object& parent, const std::string& name, Vec2 world, Vec2 size) {
    Object& o = parent.AddChild(name);
    // The position is set in the parent's local space, so the world point given is exact only
    // under an unscaled parent at the origin.
    o.localPosition = {world.x * kU, world.y * kU, 0};
    o.AddComponent<BoxCollider2D>().size = size;
    return o;
  }
};

// Turns a miss into an empty string, so a null result can be compared with the expected name.
std::string Name(Object* o) { return o ? o->name() : ""; }

struct ProbeCase {
  const char* what;
  std::function<void(PhysicsScene&)> build;
  Vec3 point;
  const char* expected;
};

const ProbeCase kProbeCases[] = {
    {"later sibling wins", [](PhysicsScene& s) {
       Object& c = s.MakeCanvas("c");
       s.Collider(c, "A", {0, 0}, {192, 192});
       // A spans -0.5 to 0.5 and B -0.3 to 0.7 across, so the point at 0.1 lies in both and
       // sibling order decides.
       s.Collider(c, "B", {0.2f, 0}, {192, 192});
     }, {0.1f, 0, 0}, "B"},
    {"higher canvas sort order wins", [](PhysicsScene& s) {
       // The canvas with the higher order is made first, so a rule that took the latest object
       // would wrongly pick B.
       s.Collider(s.MakeCanvas("hi", 2), "A", {0, 0}, {192, 192});
       s.Collider(s.MakeCanvas("lo", 1), "B", {0, 0}, {192, 192});
     }, {0, 0, 0}, "A"},
    {"box edge counts as inside", [](PhysicsScene& s) {
       // Half of 192 by 96 canvas units is 0.5 by 0.25 world units, so the box's corner is exactly
       // at (1.5, 1.25).
       s.Collider(s.MakeCanvas("c"), "A", {1, 1}, {192, 96});
     }, {1.5f, 1.25f, 0}, "A"},
    {"just outside the box", [](PhysicsScene& s) {
       s.Collider(s.MakeCanvas("c"), "A", {1, 1}, {192, 96});
     }, {1, 1.26f, 0}, ""},
    {"size 0 takes the object's rectangle", [](PhysicsScene& s) {
       Object& a = s.Collider(s.MakeCanvas("c"), "A", {0, 0}, {0, 0});
       // A width of 384 reaches one world unit to each side, so 0.99 is just inside.
       a.sizeDelta = {384, 96};
     }, {0.99f, 0, 0}, "A"},
    {"offset moves the box", [](PhysicsScene& s) {
       // The offset is in canvas units: 192 moves the box's centre to x = 1, while without it the
       // box would end at 0.25.
       s.Collider(s.MakeCanvas("c"), "A", {0, 0}, {96, 96}).GetComponent<BoxCollider2D>()->offset = {192, 0};
     }, {1, 0, 0}, "A"},
    {"parent scale shrinks the box", [](PhysicsScene& s) {
       Object& holder = s.MakeCanvas("c").AddChild("holder");
       // Half scale leaves the box reaching 0.25 from its centre, so 0.3 misses; unscaled it would
       // reach 0.5.
       holder.localScale = {0.5f, 0.5f, 1};
       s.Collider(holder, "A", {0, 0}, {192, 192});
     }, {0.3f, 0, 0}, ""},
    {"inactive collider is absent", [](PhysicsScene& s) {
       Object& c = s.MakeCanvas("c");
       s.Collider(c, "A", {0, 0}, {192, 192});
       s.Collider(c, "B", {0, 0}, {192, 192}).SetActive(false);
     }, {0, 0, 0}, "A"},
    {"disabled collider is absent", [](PhysicsScene& s) {
       Object& c = s.MakeCanvas("c");
       s.Collider(c, "A", {0, 0}, {192, 192});
       s.Collider(c, "B", {0, 0}, {192, 192}).GetComponent<BoxCollider2D>()->SetEnabled(false);
     }, {0, 0, 0}, "A"},
    {"destroyed collider is absent at once", [](PhysicsScene& s) {
       Object& c = s.MakeCanvas("c");
       s.Collider(c, "A", {0, 0}, {192, 192});
       // No frame is stepped before the query, so the collider must drop out on the Destroy call
       // itself.
       s.Collider(c, "B", {0, 0}, {192, 192}).Destroy();
     }, {0, 0, 0}, "A"},
    {"triggers are hit too", [](PhysicsScene& s) {
       s.Collider(s.MakeCanvas("c"), "A", {0, 0}, {192, 192}).GetComponent<BoxCollider2D>()->isTrigger = true;
     }, {0, 0, 0}, "A"},
    {"colliders under a canvas lie above loose ones", [](PhysicsScene& s) {
       s.Collider(s.MakeCanvas("c"), "A", {0, 0}, {192, 192});
       // The loose collider is created last, so creation order alone would put it on top.
       s.Collider(s.rt.ActiveScene().CreateObject("loose"), "B", {0, 0}, {192, 192});
     }, {0, 0, 0}, "A"},
};

TEST(Physics2D, OverlapPointFindsTheTopmostCollider) {
  for (const ProbeCase& c : kProbeCases) {
    PhysicsScene s;
    c.build(s);
    EXPECT_EQ(Name(Physics2D::OverlapPoint(c.point)), c.expected) << c.what;
  }
}

TEST(Physics2D, OverlapPointAllListsTopmostFirst) {
  PhysicsScene s;
  Object& low = s.MakeCanvas("low", 0);
  Object& high = s.MakeCanvas("high", 1);
  s.Collider(high, "top", {0, 0}, {100, 100});
  s.Collider(low, "bottom", {0, 0}, {100, 100});
  s.Collider(low, "middle", {0, 0}, {100, 100});
  // Two units to the side, so it shows that the list holds only what lies under the point.
  s.Collider(low, "away", {2, 0}, {100, 100});
  std::vector<std::string> names;
  for (Object* o : Physics2D::OverlapPointAll({0, 0, 0})) names.push_back(o->name());
  EXPECT_EQ(names, (std::vector<std::string>{"top", "middle", "bottom"}));
}

// A body on a half-scaled holder, like the board's falling pieces.
struct BodyScene : PhysicsScene {
  // The order of these members matters: each is built from the one before it, and the scale is set
  // once all of them exist.
  Object& holder = MakeCanvas("c").AddChild("holder");
  Object& piece = holder.AddChild("piece");
  Rigidbody2D& body = piece.AddComponent<Rigidbody2D>();
  BodyScene() { holder.localScale = {0.5f, 0.5f, 1}; }
};

TEST(Rigidbody2D, FallsUnderGravityInWorldUnits) {
  BodyScene s;
  s.rt.StepFrames(60);
  EXPECT_NEAR(s.body.velocity.y, Physics2D::kGravity, 1e-3);
  // Adding up speed step by step can differ from the exact formula by 9.81 / 2 / 60, about 0.08,
  // which the tolerance allows for.
  EXPECT_NEAR(s.piece.WorldPosition().y, 0.5f * Physics2D::kGravity, 0.1);  // about 4.9 units in a second
  EXPECT_FLOAT_EQ(s.piece.WorldPosition().x, 0);
}

TEST(Rigidbody2D, APushMakesItHopUpAndFallBack) {
  BodyScene s;
  // Each unit of force adds 0.02 units per second at mass 1, so 300 gives 6 and 50 gives 1.
  s.body.AddForce({50, 300});  // mass 1: 6 units per second up, 1 across
  EXPECT_FLOAT_EQ(s.body.velocity.y, 6);
  s.rt.StepFrames(36);  // the top of the hop, after about 0.61 s
  EXPECT_NEAR(s.piece.WorldPosition().y, 6 * 6 / (2 * 9.81f), 0.1);
  // 90 frames in all are 1.5 s: the height is 6 * 1.5 - 9.81 * 1.5 * 1.5 / 2, about -2, and the
  // steady sideways speed of 1 gives x = 1.5.
  s.rt.StepFrames(54);
  EXPECT_LT(s.piece.WorldPosition().y, -1);
  EXPECT_NEAR(s.piece.WorldPosition().x, 1.5f, 1e-3);
}

TEST(Rigidbody2D, StaysPutWhenNotSimulatedWeightlessPausedOrOff) {
  struct Case {
    const char* what;
    std::function<void(BodyScene&)> set;
  } cases[] = {
      {"not simulated", [](BodyScene& s) { s.body.simulated = false; }},
      {"no gravity", [](BodyScene& s) { s.body.gravityScale = 0; }},
      {"game time stopped", [](BodyScene& s) { s.rt.time().timeScale = 0; }},
      {"inactive", [](BodyScene& s) { s.piece.SetActive(false); }},
  };
  for (const Case& c : cases) {
    BodyScene s;
    c.set(s);
    s.rt.StepFrames(30);
    EXPECT_EQ(s.piece.WorldPosition(), (Vec3{0, 0, 0})) << c.what;
  }
}

TEST(Rigidbody2D, SwitchedOffBodyForgetsItsSpeed) {
  BodyScene s;
  s.rt.StepFrames(30);
  // Off and on again with no frame between, so the speed must be cleared by the switch itself.
  s.piece.SetActive(false);
  s.piece.SetActive(true);
  EXPECT_EQ(s.body.velocity, (Vec2{0, 0}));
  s.body.mass = 2;
  s.body.AddForce({0, 300});
  // Twice the mass halves the push: 300 * 0.02 / 2 = 3.
  EXPECT_FLOAT_EQ(s.body.velocity.y, 3);
}

// Frame patterns of one second each: what a window's uneven frames look like next to a headless run.
struct FramePattern {
  const char* what;
  std::vector<double> repeat;  // frame lengths, repeated until one second has passed
  // Chosen so that the frames add up to one second: 1/30 + 1/120 + 1/120 is 0.05 s, and 20 rounds
  // make 1 s.
  int times;
};

Vec3 WhereItLandsAfter(const FramePattern& p) {
  BodyScene s;
  for (int i = 0; i < p.times; ++i)
    for (double dt : p.repeat) s.rt.Step(dt);
  return s.piece.WorldPosition();
}

// Each pattern comes to 60 steps, so the results match closely. The frame of 0.1 s holds six
// steps, so this also needs a per-frame limit of at least six.
TEST(Rigidbody2D, LandsAtTheSamePlaceWhateverTheFrameLengths) {
  const Vec3 headless = WhereItLandsAfter({"sixtieths", {1.0 / 60}, 60});
  const FramePattern patterns[] = {
      {"thirtieths and hundred-twentieths mixed", {1.0 / 30, 1.0 / 120, 1.0 / 120}, 20},
      {"hundred-twentieths", {1.0 / 120}, 120},
      {"thirtieths", {1.0 / 30}, 30},
      {"a long frame then short ones", {0.1, 1.0 / 120, 1.0 / 120, 1.0 / 60, 1.0 / 30, 1.0 / 30}, 5},
  };
  for (const FramePattern& p : patterns) {
    const Vec3 at = WhereItLandsAfter(p);
    EXPECT_FLOAT_EQ(at.x, headless.x) << p.what;
    EXPECT_FLOAT_EQ(at.y, headless.y) << p.what;
  }
}

// A frame of 1/40 s is one and a half steps: one runs, and the half left over joins the next 1/120
// s to make another. A stall of 0.5 s would be 30 steps; the limit cuts it and the rest is
// dropped, so the following sixtieth runs just one.
TEST(PhysicsWorld, StepsWholeSixtiethsAndDropsAStall) {
  struct Case {
    const char* what;
    std::vector<double> frames;
    std::vector<int> steps;  // steps run by each frame
  } cases[] = {
      {"half a step waits for the other half", {1.0 / 120, 1.0 / 120, 1.0 / 120}, {0, 1, 0}},
      {"a frame of two steps runs both", {1.0 / 30}, {2}},
      {"the remainder carries over", {1.0 / 40, 1.0 / 120}, {1, 1}},
      {"a stall runs a few steps and leaves no debt", {0.5, 1.0 / 60}, {PhysicsWorld::kMaxStepsPerFrame, 1}},
      {"no time, negative or broken time runs nothing", {0, -1, std::nan("")}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // A new world for each case, so no remainder carries over from the case before.
    PhysicsWorld world;
    std::vector<int> steps;
    for (double dt : c.frames) steps.push_back(world.Advance(dt));
    EXPECT_EQ(steps, c.steps) << c.what;
  }
}

}  // namespace
