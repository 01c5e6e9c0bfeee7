/*
 * Animates one finger and places it on a target. Enabling starts a shrink whose completion starts
 * an endless pulse; disabling kills the tweens and restores the scale. Each frame the finger's own
 * Canvas, if it has one, is switched by which window is on top of the stack.
 */
#include "game/tutorial/tutorial_finger.h"

#include "engine/core/tweens.h"
#include "engine/ui/canvas.h"
#include "game/screens/stack_manager.h"

namespace Project::Game {

void TutorialFinger::OnCreate() {
  _transform = &object();
  // Taken before any tween changes the scale; every pulse and reset is measured from it.
  ownScale_ = object().localScale;
}

// The finger's art is drawn at canvas size: the pulse is a share of its own scale (from 85 to 100 of it).
void TutorialFinger::OnEnable() {
  object().localScale = ownScale_;
  AnimationFinger();
}

void TutorialFinger::OnDisable() {
  // Killed before the reset, since a tween still running could overwrite the restored scale.
  Engine::Tweens::Kill(object());
  object().localScale = ownScale_;
}

void TutorialFinger::OnUpdate() {
  auto* layer = object().GetComponent<Engine::Canvas>();
  if (!layer) return;
  const StackManager* stack = StackManager::FindExisting();
  const Engine::Object* top = stack ? stack->PeekWindow() : nullptr;
  // An absent or empty stack counts as the game being in use.
  const bool gameInUse = !top || top->name() == "GamePlay";
  if (layer->enabled() != gameInUse) layer->SetEnabled(gameInUse);
}

void TutorialFinger::SetData(std::int32_t index, TypeStatus type) {
  _fingerData.fingerIndex = index;
  _fingerData.type = type;
}

void TutorialFinger::SetAppearFinger(Engine::Object* target) {
  if (!target) return;
  object().SetParent(target);
  object().SetWorldPosition(target->WorldPosition());
}

void TutorialFinger::AnimationFinger() {
  Engine::Object& o = object();
  const Engine::Vec3 small = ownScale_ * kPulseSmall;
  const Engine::Ref<Engine::Object> self(&o);
  const Engine::Vec3 full = ownScale_;
  // A finger of scale 1 goes to 0.85 in 0.5 s, then back and forth between 0.85 and 1, 1 s each
  // way.
  Engine::Tweens::Scale(o, small, kGrowSeconds).OnComplete([self, full] {
    if (Engine::Object* f = self.get())
      Engine::Tweens::Scale(*f, full, kPulseSeconds).SetLoops(-1, Engine::LoopType::Yoyo);
  });
}

}  // namespace Project::Game
