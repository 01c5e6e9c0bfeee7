/*
 * Checks which object a point on the screen hits and which notices a press, move and release send.
 * The raycast cases build a small scene each and ask for the topmost target at one probe point.
 * The gesture tests feed pointer reports to the event system, step frames so that the reports are
 * handled, and compare the notices that PointerLog components wrote down in order. The last test
 * checks that a new event system starts without the old one's reports.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_scene.h"

using namespace Engine;
using UiTest::PointerLog;
using UiTest::UiScene;
using Log = std::vector<std::string>;

namespace {
constexpr Rect kLow{400, 400, 200, 200};   // both cover the probe point (500, 500)
constexpr Rect kHigh{450, 450, 200, 200};
constexpr Vec2 kProbe{500, 500};

// Builds a scene; the expected topmost target at kProbe is named in the case.
struct HitCase {
  const char* what;
  // Fills a fresh UiScene, so the cases do not affect one another.
  std::function<void(UiScene&)> build;
  const char* expected;  // "" = nothing
};

const HitCase kHitCases[] = {
    {"later sibling is on top", [](UiScene& s) {
       Object& c = s.MakeCanvas("c");
       s.Box(c, "A", kLow);
       s.Box(c, "B", kHigh);
     }, "B"},
    {"child draws over its parent", [](UiScene& s) {
       Object& p = s.Box(s.MakeCanvas("c"), "P", {300, 300, 400, 400});
       s.Box(p, "C", {480, 480, 40, 40});
     }, "C"},
    {"parent is hit where no child is", [](UiScene& s) {
       Object& p = s.Box(s.MakeCanvas("c"), "P", {300, 300, 400, 400});
       // Starts at (600, 600), so the probe is on the parent only.
       s.Box(p, "C", {600, 600, 50, 50});
     }, "P"},
    {"higher sort order beats later tree order", [](UiScene& s) {
       // X is made first and would lose on tree order, so only the sort order 5 can put it on top.
       s.Box(s.MakeCanvas("hi", 5), "X", kLow);
       s.Box(s.MakeCanvas("lo", 0), "Y", kHigh);
     }, "X"},
    {"equal sort order: later canvas on top", [](UiScene& s) {
       s.Box(s.MakeCanvas("a", 3), "X", kHigh);
       s.Box(s.MakeCanvas("b", 3), "Y", kLow);
     }, "Y"},
    {"nested canvas that overrides sorting is its own layer", [](UiScene& s) {
       Object& root = s.MakeCanvas("root", 0);
       // Order 10 counts because the nested canvas overrides sorting, and it beats the 5 of the
       // other canvas even though its root has 0.
       s.Box(s.MakeCanvas("nested", 10, &root, true), "X", kLow);
       s.Box(s.MakeCanvas("other", 5), "Y", kHigh);
     }, "X"},
    {"nested canvas without override stays in its parent's layer", [](UiScene& s) {
       Object& root = s.MakeCanvas("root", 0);
       // Without the override the 10 is ignored: X is drawn with its root at 0, below the other
       // canvas at 5.
       s.Box(s.MakeCanvas("nested", 10, &root, false), "X", kLow);
       s.Box(s.MakeCanvas("other", 5), "Y", kHigh);
     }, "Y"},
    {"a switched-off nested canvas hides its subtree", [](UiScene& s) {
       Object& root = s.MakeCanvas("root");
       s.Box(root, "A", kLow);
       Object& nested = s.MakeCanvas("nested", 0, &root);
       nested.GetComponent<Canvas>()->SetEnabled(false);
       // The inner canvas overrides sorting and is itself enabled, yet it still goes with the
       // switched-off canvas above it.
       s.Box(s.MakeCanvas("inner", 0, &nested, true), "B", kHigh);
     }, "A"},
    {"raycastTarget false is passed through", [](UiScene& s) {
       Object& c = s.MakeCanvas("c");
       s.Box(c, "A", kLow);
       s.Box(c, "B", kHigh).GetComponent<Image>()->raycastTarget = false;
     }, "A"},
    {"inactive object is passed through", [](UiScene& s) {
       Object& c = s.MakeCanvas("c");
       s.Box(c, "A", kLow);
       s.Box(c, "B", kHigh).SetActive(false);
     }, "A"},
    {"disabled image is passed through", [](UiScene& s) {
       Object& c = s.MakeCanvas("c");
       s.Box(c, "A", kLow);
       s.Box(c, "B", kHigh).GetComponent<Image>()->SetEnabled(false);
     }, "A"},
    {"subtree under a group that does not block raycasts", [](UiScene& s) {
       Object& c = s.MakeCanvas("c");
       s.Box(c, "A", kLow);
       Object& g = c.AddChild("group");
       g.AddComponent<CanvasGroup>().blocksRaycasts = false;
       // B2 is one level deeper than B, which checks that the group's setting reaches the whole
       // subtree.
       s.Box(s.Box(g, "B", kHigh), "B2", {490, 490, 20, 20});
     }, "A"},
    {"a non-blocking group above a nested layer lets it through too", [](UiScene& s) {
       Object& root = s.MakeCanvas("root", 0);
       root.AddComponent<CanvasGroup>().blocksRaycasts = false;
       // X has the higher layer, but the group on the root still applies to it across the layer
       // boundary, so the hit falls to Y.
       s.Box(s.MakeCanvas("nested", 10, &root, true), "X", kLow);
       s.Box(s.MakeCanvas("other", 0), "Y", kHigh);
     }, "Y"},
    {"text is no target by default", [](UiScene& s) {
       Object& c = s.MakeCanvas("c");
       s.Box(c, "A", kLow);
       Object& t = c.AddChild("T");
       t.AddComponent<Text>();
     }, "A"},
    {"text that is a target", [](UiScene& s) {
       Object& c = s.MakeCanvas("c");
       s.Box(c, "A", kLow);
       // Here raycastTarget is switched on, which is what makes the text a target.
       c.AddChild("T").AddComponent<Text>().raycastTarget = true;
     }, "T"},
    {"image under no canvas is not UI", [](UiScene& s) {
       Object& loose = s.rt.ActiveScene().CreateObject("loose");
       s.Box(loose, "A", kLow);
     }, ""},
    {"object scaled to nothing", [](UiScene& s) {
       Object& c = s.MakeCanvas("c");
       s.Box(c, "A", kLow);
       // With x and y scaled to 0 the box covers no area, so it cannot take the hit from A.
       s.Box(c, "B", kHigh).localScale = {0, 0, 1};
     }, "A"},
    {"rotated box is hit where it is drawn", [](UiScene& s) {
       Object& c = s.MakeCanvas("c");
       s.Box(c, "A", kLow);
       // The bar's centre is (500, 350). Unturned it ends at y 360 and misses the probe; turned by
       // 90 degrees it spans x 490 to 510 and y 150 to 550.
       s.Box(c, "B", {300, 340, 400, 20}).localEulerAngles.z = 90;  // a bar turned upright through the probe
     }, "B"},
    {"rotated box is missed outside its turned shape", [](UiScene& s) {
       Object& c = s.MakeCanvas("c");
       s.Box(c, "A", kLow);
       // The centre is (570, 570) and the corners reach about 70.7 from it, so the bounding box
       // starts at about 499.3 and holds the probe. The turned shape itself takes in only points
       // whose x and y distances add up to at most 70.7, and the probe's add up to 140.
       s.Box(c, "B", {520, 520, 100, 100}).localEulerAngles.z = 45;  // its bounding box holds the probe
     }, "A"},
    {"miss", [](UiScene& s) { s.Box(s.MakeCanvas("c"), "A", {0, 0, 100, 100}); }, ""},
};

TEST(EventSystemRaycast, TopmostTargetInDrawOrder) {
  for (const HitCase& c : kHitCases) {
    UiScene s;
    c.build(s);
    // No frame is stepped before the raycast, so it has to work on the scene just as it was built.
    Object* hit = s.events.Raycast(kProbe);
    EXPECT_EQ(hit ? hit->name() : "", c.expected) << c.what;
  }
}

// One gesture on a receiver R that spans 400 to 500 in both x and y, with the notices it should
// get.
struct GestureCase {
  const char* what;
  std::vector<Vec2> points;  // press, then moves
  std::optional<Vec2> release;  // empty: where the last move ended
  Log expected;
};

TEST(EventSystemGesture, DragThresholdDecidesBetweenClickAndDrag) {
  // The drag threshold lies between 9 and 11 units. A click also needs the release to be on the
  // receiver: from 495 to 504 is only 9 units, but R ends at 500, so there is an up and no click.
  // A release 30 units from the press begins and moves the drag by itself, without an earlier move
  // report.
  const GestureCase cases[] = {
      {"9 units is still a click", {{450, 450}, {459, 450}}, {}, {"down", "up", "click"}},
      {"11 units is a drag", {{450, 450}, {461, 450}}, {}, {"down", "begin", "drag", "up", "end"}},
      {"every later move drags", {{450, 450}, {450, 461}, {480, 480}}, {},
       {"down", "begin", "drag", "drag", "up", "end"}},
      {"coming back after a drag is no click", {{450, 450}, {461, 450}, {450, 450}}, {},
       {"down", "begin", "drag", "drag", "up", "end"}},
      {"released off the receiver", {{495, 450}, {504, 450}}, {}, {"down", "up"}},
      {"a release far from the last move ends a drag", {{450, 450}}, Vec2{480, 450},
       {"down", "begin", "drag", "up", "end"}},
      {"released on the receiver's child", {{450, 450}, {455, 455}}, {}, {"down", "up", "click"}},
  };
  for (const GestureCase& c : cases) {
    UiScene s;
    Object& r = s.Box(s.MakeCanvas("c"), "R", {400, 400, 100, 100});
    r.AddComponent<PointerLog>(&s.log);
    // Spans 452 to 460, so a release at (455, 455) hits the child. The child has no handler of its
    // own, and the hit counts for R.
    s.Box(r, "child", {452, 452, 8, 8});
    s.Gesture(c.points, c.release);
    EXPECT_EQ(s.log, c.expected) << c.what;
  }
}

// Records what the notices carried.
class DataProbe : public Component {
 public:
  bool HandlesPointer() const override { return true; }
  // The data is copied, so the test can look at it after the gesture is over.
  void OnPointerDown(PointerEventData& d) override { down = d; }
  // Each drag overwrites the one before, which leaves the last move's data.
  void OnDrag(PointerEventData& d) override { drag = d; }
  PointerEventData down, drag;
};

TEST(EventSystemGesture, PressGoesToNearestHandlerAboveTheHitAndAllItsHandlers) {
  UiScene s;
  Object& c = s.MakeCanvas("c");
  // This log must stay silent: the search upwards from the hit ends at the panel, the nearest
  // object with handlers.
  c.AddComponent<PointerLog>(&s.log, "canvas");
  Object& panel = s.Box(c, "panel", {300, 300, 400, 400});
  panel.AddComponent<PointerLog>(&s.log, "first");
  panel.AddComponent<PointerLog>(&s.log, "second");
  DataProbe& probe = panel.AddComponent<DataProbe>();
  Object& icon = s.Box(s.Box(panel, "row", {350, 350, 300, 300}), "icon", {480, 480, 40, 40});
  s.Gesture({{500, 500}, {520, 500}, {540, 503}});
  // The first move of 20 units both begins the drag and delivers a drag notice. Both logs get one
  // notice before either gets the next.
  EXPECT_EQ(s.log, (Log{"first:down", "second:down", "first:begin", "second:begin", "first:drag", "second:drag",
                        "first:drag", "second:drag", "first:up", "second:up", "first:end", "second:end"}));
  EXPECT_EQ(probe.down.pointerEnter.get(), &icon);
  EXPECT_EQ(probe.down.pointerPress.get(), &panel);
  EXPECT_EQ(probe.drag.pressPosition, (Vec2{500, 500}));
  EXPECT_EQ(probe.drag.position, (Vec2{540, 503}));
  // Measured from the previous move at (520, 500), not from the press.
  EXPECT_EQ(probe.drag.delta, (Vec2{20, 3}));
  EXPECT_TRUE(probe.drag.dragging);
  // The last point has x 540, past the icon's right edge at 520, but still within the row.
  EXPECT_EQ(probe.drag.pointerEnter.get(), s.rt.FindObject("c/panel/row"));  // the icon is no longer under it
}

TEST(EventSystemGesture, ReportsWaitForTheInputPhaseAndSecondPressIsIgnored) {
  UiScene s;
  Object& c = s.MakeCanvas("c");
  Object& a = s.Box(c, "A", {0, 0, 100, 100});
  a.AddComponent<PointerLog>(&s.log, "A");
  s.Box(c, "B", {200, 0, 100, 100}).AddComponent<PointerLog>(&s.log, "B");
  s.events.PointerDown({50, 50});
  // PointerDown only queues the report; the state changes when the next frame handles it.
  EXPECT_FALSE(s.events.IsPointerDown());
  EXPECT_TRUE(s.log.empty());
  s.rt.StepFrames(1);
  EXPECT_TRUE(s.events.IsPointerDown());
  EXPECT_EQ(s.events.Pressed(), &a);
  s.events.PointerDown({250, 50});  // a second finger
  s.events.PointerUp({50, 50});
  s.rt.StepFrames(1);
  // Both reports are handled in one frame. The press on B comes while the first is still held, so
  // B hears nothing and the release completes the click on A.
  EXPECT_EQ(s.log, (Log{"A:down", "A:up", "A:click"}));
  EXPECT_FALSE(s.events.IsPointerDown());
  EXPECT_EQ(s.events.Pressed(), nullptr);
}

TEST(EventSystemGesture, ReceiverDestroyedMidGestureGetsNothingMore) {
  UiScene s;
  Object& c = s.MakeCanvas("c");
  Object& r = s.Box(c, "R", {0, 0, 100, 100});
  r.AddComponent<PointerLog>(&s.log);
  s.events.PointerDown({50, 50});
  // A move of 30 units, so the drag has begun by the time the receiver is destroyed.
  s.events.PointerMove({80, 50});
  s.rt.StepFrames(1);
  r.Destroy();
  // The receiver is dropped at once, without a frame, while the pointer itself stays down until
  // its release is handled.
  EXPECT_EQ(s.events.Pressed(), nullptr);
  EXPECT_TRUE(s.events.IsPointerDown());
  s.events.PointerMove({90, 50});
  s.events.PointerUp({90, 50});
  s.rt.StepFrames(2);
  EXPECT_EQ(s.log, (Log{"down", "begin", "drag"}));
  EXPECT_FALSE(s.events.IsPointerDown());
}

TEST(EventSystemGesture, CancelEndsTheGestureWithoutClick) {
  UiScene s;
  s.Box(s.MakeCanvas("c"), "R", {0, 0, 100, 100}).AddComponent<PointerLog>(&s.log);
  s.events.PointerDown({50, 50});
  s.events.PointerCancel();
  s.rt.StepFrames(1);
  // The cancel still sends an up, so a receiver can undo its pressed state, but no click follows
  // although the pointer never moved.
  EXPECT_EQ(s.log, (Log{"down", "up"}));
  EXPECT_FALSE(s.events.IsPointerDown());
}

TEST(EventSystemInstall, ANewInstallReplacesTheOld) {
  // Declared before the scene, so it outlives the PointerLog that writes to it.
  Log log;
  {
    Runtime first;
    EventSystem& old = EventSystem::Install(first);
    // No frame is stepped on this runtime, so the press is still waiting when the runtime is
    // destroyed.
    old.PointerDown({1, 1});
  }
  UiScene s;
  EXPECT_EQ(EventSystem::Current(), &s.events);
  s.Box(s.MakeCanvas("c"), "R", {0, 0, 100, 100}).AddComponent<PointerLog>(&log);
  s.rt.StepFrames(1);
  EXPECT_FALSE(s.events.IsPointerDown());  // the old system's report went with it
  s.Gesture({{50, 50}});
  EXPECT_EQ(log, (Log{"down", "up", "click"}));
}

}  // namespace
