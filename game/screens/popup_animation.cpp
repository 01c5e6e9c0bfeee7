#include "game/screens/popup_animation.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/screens/tween_animator.h"

namespace Project::Game {

void PopupAnimation::OnCreate() {
  if (Engine::Object* content = WindowContent.get()) {
    PopupAnimator = content->GetComponent<TweenAnimator>();
    if (Engine::Image* lay = BlackLayImage.get()) BlackLayFadeAnimator = lay->GetComponent<TweenAnimator>();
    if (!BlackLayImage || !BlackLayFadeAnimator) UseBackgroundFadeEffect = false;
  }
  if (!PopupAnimator || !WindowContent) {
    AnimateOnLoad = false;
    AnimateOnDestroy = false;
  }
}

void PopupAnimation::OnWindowAdded() {
  // A popup kept hidden after its last removal comes back taking touches again.
  if (auto* group = GetComponent<Engine::CanvasGroup>()) {
    group->interactable = true;
    group->blocksRaycasts = true;
  }
  // The opening starts on the next frame; until then the popup already stands in its start pose, so the
  // first frame does not show it full size for an instant.
  if (AnimateOnLoad && WindowContent) {
    if (TweenAnimator* a = PopupAnimator.get()) a->Prepare("Open");
    if (UseBackgroundFadeEffect)
      if (TweenAnimator* b = BlackLayFadeAnimator.get()) b->Prepare("FadeIn");
  }
  Invoke("ShowStartAnimation", 0, [this] { ShowStartAnimation(); });
}

void PopupAnimation::ShowStartAnimation() {
  if (!AnimateOnLoad || !WindowContent) return;
  if (TweenAnimator* a = PopupAnimator.get()) a->SetTrigger("Open");
  if (UseBackgroundFadeEffect)
    if (TweenAnimator* b = BlackLayFadeAnimator.get()) b->SetTrigger("FadeIn");
}

void PopupAnimation::OnWindowRemove() {
  // A leaving popup takes no more touches: a second tap on its close button while it fades would
  // otherwise close the screen beneath as well.
  auto* group = GetComponent<Engine::CanvasGroup>();
  if (!group) group = &object().AddComponent<Engine::CanvasGroup>();
  group->interactable = false;
  group->blocksRaycasts = false;
  if (AnimateOnDestroy && WindowContent) {
    if (TweenAnimator* a = PopupAnimator.get()) a->SetTrigger("Close");
    if (UseBackgroundFadeEffect)
      if (TweenAnimator* b = BlackLayFadeAnimator.get()) b->SetTrigger("FadeOut");
  }
  if (DestroyOnRemove)
    Invoke("OnRemoveTransitionComplete", kRemoveDelay, [this] { OnRemoveTransitionComplete(); });
  else
    object().SetActive(false);
}

void PopupAnimation::OnRemoveTransitionComplete() { object().Destroy(); }

}  // namespace Project::Game
