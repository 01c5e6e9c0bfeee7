#include <gtest/gtest.h>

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
  EXPECT_FALSE(rt.scenes().LoadScene("nowhere"));
}

TEST(Prefab, BuilderFieldsAreSetBeforeCreationHooks) {
  struct Probe : Component {
    int value = 0;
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
  EXPECT_EQ(got, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
  e.Unsubscribe(a);
  got.clear();
  e.Invoke(3);
  EXPECT_EQ(got, (std::vector<std::string>{"b3"}));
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
  EXPECT_FLOAT_EQ(r.x, 540 + 192 - 50);
  EXPECT_FLOAT_EQ(r.y, 960 - 25);
  child.SetWorldPosition({0, -2, 0});
  EXPECT_FLOAT_EQ(child.localPosition.y, -384);
  root.localScale = {0.5f, 0.5f, 1};
  EXPECT_FLOAT_EQ(child.WorldPosition().y, -1.0f);
}
