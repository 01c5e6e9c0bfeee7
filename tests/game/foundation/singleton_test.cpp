/*
 * Checks how a Singleton is found, with two small probe components. Instance() logs an error and
 * returns null when no scene holds the manager, Checked() ends the process, and FindExisting()
 * stays quiet. A second copy takes its whole object away as soon as it is added. A probe that
 * calls KeepAcrossScenes() in OnCreate outlives a scene load, so there the arriving copy gives
 * way, while a plain one is replaced by the new scene's.
 */
#include "game/foundation/singleton.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace Project::Game {
namespace {

struct SceneManagerProbe : Singleton<SceneManagerProbe> {};

struct KeptProbe : Singleton<KeptProbe> {
  void OnCreate() override { KeepAcrossScenes(); }
};

int CountRootsNamed(Engine::Scene& scene, const std::string& name) {
  int n = 0;
  for (std::size_t i = 0; i < scene.RootCount(); ++i) n += scene.Root(i)->name() == name ? 1 : 0;
  return n;
}

bool Logged(const std::string& text) {
  for (const std::string& line : Engine::Log::Lines())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST(Singleton, AccessWithoutOneCreatesNothingAndNamesTheMissingManager) {
  Engine::Runtime rt;
  Engine::Log::Clear();
  EXPECT_EQ(SceneManagerProbe::Instance(), nullptr);
  EXPECT_TRUE(Logged("error: Singleton: no SceneManagerProbe in the loaded scenes")) << "one clear line";
  EXPECT_EQ(rt.ActiveScene().RootCount(), 0u) << "no object made on demand";
  EXPECT_FALSE(SceneManagerProbe::Exists());
  Engine::Log::Clear();
  EXPECT_EQ(SceneManagerProbe::FindExisting(), nullptr);
  EXPECT_FALSE(Logged("SceneManagerProbe")) << "the quiet search says nothing";
}

TEST(Singleton, CheckedAccessWithoutOneStopsAndSaysWhichManager) {
  // The runtime is built inside the statement because a death test runs that block in a child
  // process. The text below is matched against what the child writes to its error stream.
  EXPECT_DEATH(
      {
        Engine::Runtime rt;
        SceneManagerProbe::Checked();
      },
      "no SceneManagerProbe in the loaded scenes");
}

TEST(Singleton, APlacedManagerIsFoundByEveryAccessor) {
  Engine::Runtime rt;
  auto& placed = rt.ActiveScene().CreateObject("Manager").AddComponent<SceneManagerProbe>();
  EXPECT_EQ(SceneManagerProbe::Instance(), &placed);
  EXPECT_EQ(&SceneManagerProbe::Checked(), &placed);
  EXPECT_EQ(SceneManagerProbe::FindExisting(), &placed);
  EXPECT_EQ(CountRootsNamed(rt.ActiveScene(), "Controller"), 0);
}

TEST(Singleton, ADuplicateRemovesItsWholeObject) {
  Engine::Runtime rt;
  Engine::Object& a = rt.ActiveScene().CreateObject("A");
  auto& kept = a.AddComponent<SceneManagerProbe>();
  Engine::Object& b = rt.ActiveScene().CreateObject("B");
  b.AddComponent<SceneManagerProbe>();
  // No frame is stepped between adding the duplicate and this check, so the object must already
  // count as destroyed when AddComponent returns.
  EXPECT_TRUE(b.IsDestroyed());
  EXPECT_FALSE(a.IsDestroyed());
  EXPECT_EQ(SceneManagerProbe::Instance(), &kept);
}

TEST(Singleton, AfterASceneLoadTheNewScenesCopyIsFound) {
  Engine::Runtime rt;
  rt.scenes().Register("Level", [](Engine::Scene& s) { s.CreateObject("Manager").AddComponent<SceneManagerProbe>(); });
  rt.scenes().LoadSceneNow("Level");
  // A Ref turns false when its target is destroyed, so the old copy can be checked after the load
  // without touching freed memory.
  Engine::Ref<SceneManagerProbe> old = SceneManagerProbe::Instance();
  ASSERT_TRUE(old);
  rt.scenes().LoadScene("Level");
  // LoadScene takes effect within the following frame, whereas LoadSceneNow above needs none.
  rt.StepFrames(1);
  EXPECT_FALSE(old);
  SceneManagerProbe* fresh = SceneManagerProbe::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->object().name(), "Manager");
  EXPECT_EQ(CountRootsNamed(rt.ActiveScene(), "Controller"), 0);
}

TEST(Singleton, AKeptSingletonSurvivesAndTheNextScenesCopyRemovesItself) {
  Engine::Runtime rt;
  auto build = [](Engine::Scene& s) { s.CreateObject("Keeper").AddComponent<KeptProbe>(); };
  rt.scenes().Register("First", build);
  rt.scenes().Register("Second", build);
  rt.scenes().LoadSceneNow("First");
  Engine::Ref<KeptProbe> original = KeptProbe::Instance();
  rt.scenes().LoadScene("Second");
  rt.StepFrames(2);
  ASSERT_TRUE(original);
  EXPECT_EQ(KeptProbe::Instance(), original.get());
  EXPECT_EQ(rt.FindObjectsOfType<KeptProbe>().size(), 1u);
  // The survivor is no longer a root of the active scene and the newcomer has removed itself, so
  // the count is zero although one KeptProbe lives on.
  EXPECT_EQ(CountRootsNamed(rt.ActiveScene(), "Keeper"), 0);
}

}  // namespace
}  // namespace Project::Game
