/*
 * Runs two runtimes side by side and checks that neither sees the other's events, physics, keys or
 * sprites. Static facades such as Input and Physics2D take no runtime argument, so they must find
 * the right one themselves. Each Side carries a probe that asks them during its own runtime's
 * update and stores the answers for later comparison. A second test destroys one runtime, in
 * either order, and checks that the facades then serve the survivor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/input_state.h"
#include "tests/engine/ui/ui_scene.h"

using namespace Engine;
using UiTest::PointerLog;
using UiTest::UiScene;

namespace {

using Log = std::vector<std::string>;

// What the static facades answer from inside one runtime's frame.
class FacadeProbe : public Component {
 public:
  // Asked during the update because that is when the facades have to answer for the runtime being
  // stepped, whichever was created last.
  void OnUpdate() override {
    events = EventSystem::Current();
    space = Input::GetKey("space");
    mark = SpriteLibrary::Find("mark");
    hit = Physics2D::OverlapPoint({0, 0, 0});
  }
  EventSystem* events = nullptr;
  bool space = false;
  const Sprite* mark = nullptr;
  Object* hit = nullptr;
};

// One runtime with a clickable box at the canvas centre that is also a collider, a falling body, a
// sprite of its own and a probe of the facades.
struct Side : UiScene {
  // References are initialised in declaration order, after the UiScene base that supplies the
  // runtime and the log.
  Object& box;
  Object& faller;
  FacadeProbe& probe;
  Side()
      : box(Box(MakeCanvas("c"), "box", {490, 910, 100, 100})),
        faller(rt.ActiveScene().CreateObject("faller")),
        probe(rt.ActiveScene().CreateObject("probe").AddComponent<FacadeProbe>()) {
    // Installed before the collider and the body are added, so that physics is in place for them.
    Physics2D::Install(rt);
    box.AddComponent<PointerLog>(&log);
    box.AddComponent<BoxCollider2D>();
    faller.AddComponent<Rigidbody2D>();
    rt.sprites().AddPainted("mark", 4, 4, nullptr);
  }
  // The box spans 490 to 590 and 910 to 1010, so its centre is (540, 960). The gesture also steps
  // frames of this runtime, which is what makes the faller move.
  void Tap() { Gesture({{540, 960}}); }
};

TEST(RuntimeContext, TwoRuntimesKeepTheirOwnEventsPhysicsKeysAndSprites) {
  Side a;
  Side b;
  EXPECT_NE(a.rt.events(), b.rt.events());
  EXPECT_NE(&a.rt.physics(), &b.rt.physics());
  // The name is the same in both runtimes, but each has painted a sprite of its own.
  EXPECT_NE(a.rt.sprites().Find("mark"), b.rt.sprites().Find("mark"));

  a.Tap();
  EXPECT_EQ(a.log, (Log{"down", "up", "click"}));
  EXPECT_TRUE(b.log.empty()) << "a tap in one runtime never reaches the other";
  EXPECT_LT(a.faller.WorldPosition().y, 0) << "a's body falls with a's frames";
  EXPECT_EQ(b.faller.WorldPosition().y, 0) << "b's body waits for b's frames";

  a.rt.input().SetKey("space", true);
  a.rt.StepFrames(1);
  // Both runtimes step after the key is set, so each probe holds an answer from its own latest
  // frame.
  b.rt.StepFrames(1);
  EXPECT_TRUE(a.rt.input().GetKey("space"));
  EXPECT_FALSE(b.rt.input().GetKey("space"));

  // Inside each runtime's frame the facades answer for that runtime.
  EXPECT_EQ(a.probe.events, &a.events);
  EXPECT_TRUE(a.probe.space);
  EXPECT_EQ(a.probe.mark, a.rt.sprites().Find("mark"));
  EXPECT_EQ(a.probe.hit, &a.box);
  EXPECT_EQ(b.probe.events, &b.events);
  EXPECT_FALSE(b.probe.space);
  EXPECT_EQ(b.probe.mark, b.rt.sprites().Find("mark"));
  EXPECT_EQ(b.probe.hit, &b.box);
}

TEST(RuntimeContext, DestroyingEitherRuntimeLeavesTheOtherWorking) {
  // Both orders matter: the newer runtime may go while the older one lives on, and the other way
  // round.
  for (bool destroyNewer : {true, false}) {
    auto older = std::make_unique<Side>();
    auto newer = std::make_unique<Side>();
    (destroyNewer ? newer : older).reset();
    Side& left = destroyNewer ? *older : *newer;
    // Current has to name the survivor straight away, before it steps another frame.
    EXPECT_EQ(Runtime::Current(), &left.rt) << destroyNewer;

    left.Tap();
    EXPECT_EQ(left.log, (Log{"down", "up", "click"})) << destroyNewer;
    EXPECT_LT(left.faller.WorldPosition().y, 0) << destroyNewer;
    left.rt.input().SetKey("space", true);
    left.rt.StepFrames(1);
    EXPECT_TRUE(Input::GetKey("space")) << destroyNewer;
    // The canvas centre lies at the world origin, so this point falls inside the box.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0, 0}), &left.box) << destroyNewer;
    EXPECT_NE(SpriteLibrary::Find("mark"), nullptr) << destroyNewer;
    EXPECT_EQ(left.probe.hit, &left.box) << destroyNewer;
  }
  // The second Side of each pass ends with the loop body, so no runtime is left here and the
  // facades must cope with having none.
  EXPECT_EQ(Runtime::Current(), nullptr);
  EXPECT_EQ(EventSystem::Current(), nullptr);
  EXPECT_EQ(SpriteLibrary::Find("mark"), nullptr) << "the sprites went with their runtime";
}

}  // namespace
