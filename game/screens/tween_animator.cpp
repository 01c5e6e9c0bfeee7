/*
 * Maps trigger names to functions that start tweens, with an optional start pose for each.
 * SetTrigger clears the object's running tweens before it plays a clip, while Prepare applies just
 * the pose. The two static helpers fill an animator with the popup or backdrop clips and must run
 * before those triggers are used.
 */
#include "game/screens/tween_animator.h"

#include "engine/core/object.h"
#include "engine/core/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace Project::Game {
namespace {
constexpr float kOpenFromScale = 0.6f;
constexpr float kCloseToScale = 0.85f;

// Adds the canvas group on first use, so the clips can fade the panel whether or not it came with
// one.
Engine::CanvasGroup& Group(Engine::Object& o) {
  if (auto* g = o.GetComponent<Engine::CanvasGroup>()) return *g;
  return o.AddComponent<Engine::CanvasGroup>();
}
}  // namespace

void TweenAnimator::AddClip(const std::string& trigger, Clip play, Clip prepare) {
  clips_[trigger] = {std::move(play), std::move(prepare)};
}

bool TweenAnimator::SetTrigger(const std::string& trigger) {
  auto it = clips_.find(trigger);
  if (it == clips_.end()) return false;
  last_ = trigger;
  // Without this an unfinished opening would fight the closing over scale and alpha. It comes
  // after the lookup, so an unknown trigger interrupts nothing.
  Engine::Tweens::Kill(object());
  it->second.play(object());
  return true;
}

void TweenAnimator::Prepare(const std::string& trigger) {
  auto it = clips_.find(trigger);
  if (it != clips_.end() && it->second.prepare) it->second.prepare(object());
}

// Popup tweens run on unscaled time: a popup over a slowed or stopped game still opens and closes.
void TweenAnimator::AddPopupClips(TweenAnimator& animator) {
  Group(animator.object());
  // Used both as the prepare step and at the start of "Open", so a prepared panel does not jump
  // when the clip begins.
  auto openPose = [](Engine::Object& o) {
    o.localScale = {kOpenFromScale, kOpenFromScale, 1};
    Group(o).alpha = 0;
  };
  animator.AddClip(
      "Open",
      [openPose](Engine::Object& o) {
        openPose(o);
        Engine::Tweens::Scale(o, Engine::Vec3{1, 1, 1}, kOpenSeconds).SetEase(Engine::Ease::OutBack).SetUnscaled(true);
        // The fade lasts 0.28 * 0.6 = 0.168 s, so the panel is fully opaque while it is still
        // settling into its final scale.
        Engine::UiTweens::Fade(Group(o), 1, kOpenSeconds * 0.6f).SetEase(Engine::Ease::OutQuad).SetUnscaled(true);
      },
      openPose);
  // No start pose: closing begins from the current scale and alpha, even halfway through an
  // opening.
  animator.AddClip("Close", [](Engine::Object& o) {
    Engine::Tweens::Scale(o, Engine::Vec3{kCloseToScale, kCloseToScale, 1}, kCloseSeconds)
        .SetEase(Engine::Ease::InQuad)
        .SetUnscaled(true);
    Engine::UiTweens::Fade(Group(o), 0, kCloseSeconds).SetEase(Engine::Ease::InQuad).SetUnscaled(true);
  });
}

void TweenAnimator::AddFadeClips(TweenAnimator& animator, float shownAlpha) {
  auto hidden = [](Engine::Object& o) {
    // Only alpha changes, so the backdrop keeps its tint; an object without an image is skipped.
    if (auto* image = o.GetComponent<Engine::Image>()) image->color.a = 0;
  };
  animator.AddClip(
      "FadeIn",
      [hidden, shownAlpha](Engine::Object& o) {
        hidden(o);
        // Takes 0.28 * 0.8 = 0.224 s, ending shortly before the panel stops growing.
        if (auto* image = o.GetComponent<Engine::Image>())
          Engine::UiTweens::Fade(*image, shownAlpha, kOpenSeconds * 0.8f).SetUnscaled(true);
      },
      hidden);
  animator.AddClip("FadeOut", [](Engine::Object& o) {
    if (auto* image = o.GetComponent<Engine::Image>())
      Engine::UiTweens::Fade(*image, 0, kCloseSeconds).SetEase(Engine::Ease::InQuad).SetUnscaled(true);
  });
}

}  // namespace Project::Game
