/*
 * Drives scene loading, prefabs, events and canvas transforms through a Runtime whose frames are
 * stepped by hand. Scenes are registered as builder callbacks and loaded by name, so a test can
 * look at the state before and after the end of a frame. Hooks and handlers write what they saw
 * into locals captured by reference, and the expectations read those locals afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "tests/support/recorder.h"

using namespace Engine;

TEST(SceneManager, LoadAtEndOfFrameDestroysSceneObjectsAndKeepsKeptOnes) {
  std::vector<std::string> log;
  Runtime rt;
  rt.scenes().Register("A", [&](Scene& s) {
    s.CreateObject("plain").AddComponent<TestSupport::Recorder>(&log, "A.plain");
    Object& kept = s.CreateObject("kept");
    kept.AddComponent<TestSupport::Recorder>(&log, "A.kept");
    kept.DontDestroyOnLoad();
  });
  rt.scenes().Register("B", [&](Scene& s) { s.CreateObject("b"); });
  ASSERT_TRUE(rt.scenes().LoadSceneNow("A"));
  // A Ref tests false once its object is destroyed, so it can still be asked about after the frame
  // that destroys the object.
  Ref<Object> plain(rt.FindObject("plain"));
  Ref<Object> kept(rt.FindObject("kept"));
  ASSERT_TRUE(plain && kept);
  EXPECT_TRUE(rt.scenes().LoadScene("B"));
  EXPECT_TRUE(plain) << "the load waits for the end of the frame";
  rt.StepFrames(1);
  EXPECT_FALSE(plain);
  EXPECT_TRUE(kept);
  EXPECT_EQ(rt.ActiveScene().name(), "B");
  EXPECT_NE(rt.FindObject("b"), nullptr);
  // An unregistered name is refused by the return value, with no frame needed to find out.
  EXPECT_FALSE(rt.scenes().LoadScene("nowhere"));
}

namespace {
enum class Hook { Create, Enable, Update };
// Runs a piece of code once, from the hook it is told.
class HookCall : public Component {
 public:
  Hook hook = Hook::Create;
  std::function<void(HookCall&)> action;
  void OnCreate() override { Run(Hook::Create); }
  void OnEnable() override { Run(Hook::Enable); }
  void OnUpdate() override { Run(Hook::Update); }

 private:
  void Run(Hook h) {
    // A component without an action passes through its hooks untouched, which is how the one on
    // "other" behaves.
    if (h != hook || !action) return;
    // The action is taken out before it runs, so a hook that comes again during the call finds
    // nothing to do. The explicit reset is needed because a moved-from std::function is not
    // guaranteed to be empty.
    auto once = std::move(action);
    action = nullptr;
    once(*this);
  }
};
}  // namespace

TEST(SceneManager, LoadSceneNowFromAHookWaitsForTheEndOfTheFrame) {
  struct Case {
    const char* what;
    Hook hook;
    bool startsInactive;  // the test wakes it between frames
  } cases[] = {
      {"a creation hook of the scene being loaded", Hook::Create, false},
      {"an enable hook run by waking an object between frames", Hook::Enable, true},
      {"a per-frame hook", Hook::Update, false},
  };
  for (const Case& c : cases) {
    Runtime rt;
    std::string sceneSeenByCaller, callerName;
    rt.scenes().Register("A", [&](Scene& s) {
      s.CreateObject("other").AddComponent<HookCall>();
      Object& caller = s.CreateObject("caller");
      caller.AddChild("child");
      if (c.startsInactive) caller.SetActive(false);
      // The hook and action are filled in after AddComponent returns, so the creation case works
      // only because OnCreate waits until the scene's builder is done.
      HookCall& h = caller.AddComponent<HookCall>();
      h.hook = c.hook;
      h.action = [&](HookCall& self) {
        EXPECT_TRUE(rt.scenes().LoadSceneNow("B"));
        // The caller and its scene are still there when the call returns.
        sceneSeenByCaller = rt.ActiveScene().name();
        callerName = self.object().name();
      };
    });
    rt.scenes().Register("B", [](Scene& s) { s.CreateObject("b"); });
    // In the creation case the action fires inside this call, so B is asked for while A is still
    // being loaded.
    ASSERT_TRUE(rt.scenes().LoadSceneNow("A")) << c.what;
    if (c.startsInactive) rt.FindObject("caller")->SetActive(true);
    rt.StepFrames(1);
    EXPECT_EQ(sceneSeenByCaller, "A") << c.what;
    EXPECT_EQ(callerName, "caller") << c.what;
    EXPECT_EQ(rt.ActiveScene().name(), "B") << c.what;
    EXPECT_EQ(rt.FindObject("caller"), nullptr) << c.what;
    EXPECT_NE(rt.FindObject("b"), nullptr) << c.what;
  }
}

TEST(Prefab, BuilderFieldsAreSetBeforeCreationHooks) {
  struct Probe : Component {
    int value = 0;
    // Starts at -1 so that a hook that did not run (-1) differs from one that ran before the
    // builder's write (0).
    int seenAtCreate = -1;
    void OnCreate() override { seenAtCreate = value; }
  };
  Runtime rt;
  Prefab p{"thing", [](Object& root) {
             root.AddComponent<Probe>().value = 7;
             root.AddChild("child");
           }};
  Object& o = Instantiate(p);
  EXPECT_EQ(o.name(), "thing");
  EXPECT_EQ(o.GetComponent<Probe>()->seenAtCreate, 7);
  EXPECT_NE(o.Find("child"), nullptr);
}

TEST(Event, SubscribeUnsubscribeAndEventsRaisedInsideHandlersAreQueued) {
  Event<int> e;
  std::vector<std::string> got;
  Event<int>::Token a = e.Subscribe([&](int v) {
    got.push_back("a" + std::to_string(v));
    if (v == 1) e.Invoke(2);  // queued: sent after this round
  });
  e.Subscribe([&](int v) { got.push_back("b" + std::to_string(v)); });
  e.Invoke(1);
  // Sending 2 from inside the first handler at once would give a1, a2, b2, b1. With the queue, b
  // gets 1 before anyone gets 2.
  EXPECT_EQ(got, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
  e.Unsubscribe(a);
  got.clear();
  e.Invoke(3);
  EXPECT_EQ(got, (std::vector<std::string>{"b3"}));
}

// A value passed by reference to a raise that has to wait is kept until it is sent.
TEST(Event, AQueuedRaiseKeepsItsOwnCopyOfAValuePassedByReference) {
  Event<const std::string&> e;
  std::vector<std::string> got;
  e.Subscribe([&](const std::string& v) {
    got.push_back(v);
    // Forty characters exceed the small-string buffer of the usual standard libraries, so the text
    // is on the heap and a kept reference would dangle. The size check stops the handler from
    // raising again on its own event.
    if (got.size() == 1) e.Invoke(std::string(40, 'q'));  // a temporary, gone before the queue is sent
  });
  e.Invoke("first");
  EXPECT_EQ(got, (std::vector<std::string>{"first", std::string(40, 'q')}));
}

TEST(Transform, WorldAndScreenPositionsFollowTheCanvasConventions) {
  Runtime rt;
  Object& root = rt.ActiveScene().CreateObject("root");
  root.sizeDelta = {1080, 1920};
  Object& child = root.AddChild("child");
  child.sizeDelta = {100, 50};
  child.localPosition = {192, 0, 0};
  EXPECT_FLOAT_EQ(child.WorldPosition().x, 1.0f);
  Rect r = child.ScreenRect();
  // The rectangle starts at the child's centre less half its size: 540 + 192 - 50 = 682 across and
  // 960 - 25 = 935 down the other axis.
  EXPECT_FLOAT_EQ(r.x, 540 + 192 - 50);
  EXPECT_FLOAT_EQ(r.y, 960 - 25);
  child.SetWorldPosition({0, -2, 0});
  EXPECT_FLOAT_EQ(child.localPosition.y, -384);
  root.localScale = {0.5f, 0.5f, 1};
  // The local -384 is halved by the root's scale to -192 canvas units, which is -1 in world units.
  EXPECT_FLOAT_EQ(child.WorldPosition().y, -1.0f);
}
