#include <gtest/gtest.h>

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "tests/support/recorder.h"

using Engine::Object;
using Engine::Ref;
using Engine::Runtime;
using TestSupport::Recorder;

TEST(Lifecycle, HooksRunInFrameOrder) {
  std::vector<std::string> log;  // outlives the runtime, which reports destruction into it
  Runtime rt;
  Object& o = rt.ActiveScene().CreateObject("a");
  o.AddComponent<Recorder>(&log);
  EXPECT_EQ(log, (std::vector<std::string>{"create", "enable"}));
  rt.StepFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"create", "enable", "start", "update", "update"}));
  o.SetActive(false);
  rt.StepFrames(1);
  o.SetActive(true);
  EXPECT_EQ(log.back(), "enable");
  EXPECT_EQ(log[log.size() - 2], "disable");
  o.Destroy();
  EXPECT_EQ(log.back(), "destroy");
}

TEST(Lifecycle, InactiveObjectIsCreatedOnFirstActivation) {
  std::vector<std::string> log;  // outlives the runtime, which reports destruction into it
  Runtime rt;
  Object& parent = rt.ActiveScene().CreateObject("p");
  parent.SetActive(false);
  Object& child = parent.AddChild("c");
  child.AddComponent<Recorder>(&log);
  rt.StepFrames(1);
  EXPECT_TRUE(log.empty());
  parent.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"create", "enable"}));
}

TEST(Lifecycle, ConstructionHoldsBackCreationUntilItEnds) {
  std::vector<std::string> log;  // outlives the runtime, which reports destruction into it
  Runtime rt;
  {
    Engine::ConstructionScope scope(rt);
    rt.ActiveScene().CreateObject("a").AddComponent<Recorder>(&log, "a");
    rt.ActiveScene().CreateObject("b").AddComponent<Recorder>(&log, "b");
    EXPECT_TRUE(log.empty());
  }
  EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));
}

TEST(Lifecycle, DestroyedObjectReadsEmptyAtOnceAndLeavesItsParent) {
  std::vector<std::string> log;  // outlives the runtime, which reports destruction into it
  Runtime rt;
  Object& parent = rt.ActiveScene().CreateObject("p");
  Object& child = parent.AddChild("c");
  Recorder& rec = child.AddComponent<Recorder>(&log);
  Ref<Object> childRef(child);
  Ref<Recorder> recRef(rec);
  child.Destroy();
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recRef);
  EXPECT_EQ(parent.ChildCount(), 0u);
  EXPECT_EQ(parent.Find("c"), nullptr);
  rt.StepFrames(1);  // freed at the end of the frame; the Ref still reads empty
  EXPECT_FALSE(childRef);
}

TEST(Lifecycle, FindFirstObjectOfTypeSkipsInactiveObjects) {
  std::vector<std::string> log;  // outlives the runtime, which reports destruction into it
  Runtime rt;
  Object& a = rt.ActiveScene().CreateObject("a");
  Recorder& ra = a.AddComponent<Recorder>(&log);
  Object& b = rt.ActiveScene().CreateObject("b");
  Recorder& rb = b.AddComponent<Recorder>(&log);
  EXPECT_EQ(rt.FindFirstObjectOfType<Recorder>(), &ra);
  a.SetActive(false);
  EXPECT_EQ(rt.FindFirstObjectOfType<Recorder>(), &rb);
  EXPECT_EQ(b.GetComponentInChildren<Recorder>(), &rb);
}

namespace {
// Runs a piece of code from one hook, to test what hooks may do to the tree while it is being walked.
class HookAction : public Engine::Component {
 public:
  std::function<void(HookAction&)> onCreate, onEnable, onDisable, onDestroy;
  void OnCreate() override { Run(onCreate); }
  void OnEnable() override { Run(onEnable); }
  void OnDisable() override { Run(onDisable); }
  void OnDestroy() override { Run(onDestroy); }

 private:
  void Run(const std::function<void(HookAction&)>& f) {
    if (f) f(*this);
  }
};
}  // namespace

TEST(Lifecycle, HooksMayDestroyAndMoveWhatTheWalkHasStillToVisit) {
  std::vector<std::string> log;
  Runtime rt;
  Object& parent = rt.ActiveScene().CreateObject("p");
  parent.SetActive(false);
  Object& first = parent.AddChild("first");
  Object& second = parent.AddChild("second");
  Object& third = parent.AddChild("third");
  second.AddComponent<Recorder>(&log, "second");
  third.AddComponent<Recorder>(&log, "third");
  Object& elsewhere = rt.ActiveScene().CreateObject("elsewhere");
  // Waking the first child destroys its next sibling and moves the one after away.
  first.AddComponent<HookAction>().onEnable = [&](HookAction&) {
    second.Destroy();
    third.SetParent(&elsewhere);
  };
  parent.SetActive(true);
  rt.StepFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"third:create", "third:enable", "third:start", "third:update"}));
  EXPECT_EQ(third.parent(), &elsewhere);
}

TEST(Lifecycle, ADestroyedObjectTakesNoNewChildrenComponentsOrParents) {
  std::vector<std::string> log;
  Runtime rt;
  Object& live = rt.ActiveScene().CreateObject("live");
  Object& gone = rt.ActiveScene().CreateObject("gone");
  gone.Destroy();
  Object& lateChild = gone.AddChild("late");
  Ref<Object> lateRef(lateChild);
  gone.AddComponent<Recorder>(&log, "on gone");
  lateChild.AddComponent<Recorder>(&log, "on late");
  EXPECT_FALSE(lateRef);
  live.SetParent(&gone);
  EXPECT_EQ(live.parent(), nullptr);  // refused: it would be freed with the dead one
  gone.SetParent(&live);
  EXPECT_EQ(live.ChildCount(), 0u);  // refused: a dead object does not come back
  rt.StepFrames(2);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(Ref<Object>(live));
}

TEST(Lifecycle, DestroyingAgainFromTheLastHooksRunsThemOnce) {
  Runtime rt;
  Object& o = rt.ActiveScene().CreateObject("o");
  HookAction& hooks = o.AddComponent<HookAction>();
  int disables = 0, destroys = 0;
  hooks.onDisable = [&](HookAction& self) {
    ++disables;
    self.object().Destroy();
  };
  hooks.onDestroy = [&](HookAction& self) {
    ++destroys;
    self.object().Destroy();
  };
  o.Destroy();
  rt.StepFrames(1);
  EXPECT_EQ(disables, 1);
  EXPECT_EQ(destroys, 1);
}
