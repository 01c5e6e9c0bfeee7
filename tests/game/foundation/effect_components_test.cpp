/*
 * Checks two components that act on their own as frames pass: one destroys its object after two
 * seconds, the other keeps a looping tween alive while enabled.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "game/foundation/auto_destroy.h"
#include "game/foundation/shake_self.h"

namespace Project::Game {
namespace {

TEST(AutoDestroy, RemovesItsObjectTwoSecondsAfterItsFirstFrame) {
  Engine::Runtime rt;
  // The Ref turns false once the object is destroyed, so it can still be tested afterwards.
  Engine::Ref<Engine::Object> effect = &rt.ActiveScene().CreateObject("Sparkle");
  effect->AddComponent<AutoDestroy>();
  rt.StepFrames(119);  // first frame plus 1.97 s
  EXPECT_TRUE(effect);
  rt.StepFrames(3);
  EXPECT_FALSE(effect);
}

TEST(ShakeSelf, WobblesWhileEnabledAndStopsWhenDisabled) {
  Engine::Runtime rt;
  Engine::Object& chest = rt.ActiveScene().CreateObject("Chest");
  auto& shake = chest.AddComponent<ShakeSelf>();
  rt.StepFrames(200);  // past the first 3 s cycle: the shake loops
  EXPECT_EQ(rt.tweens().ActiveCount(), 1u);
  EXPECT_NE(chest.localEulerAngles, (Engine::Vec3{}));
  // The tween must be gone at once, without another frame.
  shake.SetEnabled(false);
  EXPECT_EQ(rt.tweens().ActiveCount(), 0u);
}

}  // namespace
}  // namespace Project::Game
