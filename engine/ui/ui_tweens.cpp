/*
 * Builds tweens for UI components by wrapping one value in a getter and a setter and handing both
 * to Tweens::To. The public functions pick one of three templates: a float member, a whole colour,
 * or a colour's alpha. The returned tween can be configured further by the caller.
 */
#include "engine/ui/ui_tweens.h"

#include <functional>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {
// Animates one float member of a component. The component is held by Ref: it may be removed on its
// own while its object (the tween's target) lives on.
template <class C>
Tween& FloatTween(C& component, float C::*field, float end, float duration) {
  Ref<C> ref(component);
  // Once the component is gone the getter gives 0 and the setter does nothing, so a late tick
  // touches no dead component.
  std::function<float()> get = [ref, field] { return ref ? (*ref).*field : 0.0f; };
  std::function<void(float)> set = [ref, field](float v) {
    if (ref) (*ref).*field = v;
  };
  return Tweens::To(get, set, end, duration).SetTarget(component.object().handle());
}

// Writes all of color, alpha included, so it competes with an AlphaTween running on the same
// component.
template <class C>
Tween& ColorTween(C& component, Engine::Color end, float duration) {
  Ref<C> ref(component);
  std::function<Engine::Color()> get = [ref] { return ref ? ref->color : Engine::Color{}; };
  std::function<void(Engine::Color)> set = [ref](Engine::Color c) {
    if (ref) ref->color = c;
  };
  return Tweens::To(get, set, end, duration).SetTarget(component.object().handle());
}

// Alpha sits inside color, out of reach of FloatTween's member pointer. Only color.a is written,
// so red, green and blue can change meanwhile.
template <class C>
Tween& AlphaTween(C& component, float end, float duration) {
  Ref<C> ref(component);
  std::function<float()> get = [ref] { return ref ? ref->color.a : 0.0f; };
  std::function<void(float)> set = [ref](float a) {
    if (ref) ref->color.a = a;
  };
  return Tweens::To(get, set, end, duration).SetTarget(component.object().handle());
}
}  // namespace

Tween& UiTweens::Fade(Image& image, float endAlpha, float duration) { return AlphaTween(image, endAlpha, duration); }

Tween& UiTweens::Fade(Text& text, float endAlpha, float duration) { return AlphaTween(text, endAlpha, duration); }

Tween& UiTweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
  return FloatTween(group, &CanvasGroup::alpha, endAlpha, duration);
}

Tween& UiTweens::Color(Image& image, Engine::Color end, float duration) { return ColorTween(image, end, duration); }

Tween& UiTweens::Color(Text& text, Engine::Color end, float duration) { return ColorTween(text, end, duration); }

Tween& UiTweens::FillAmount(Image& image, float end, float duration) {
  return FloatTween(image, &Image::fillAmount, end, duration);
}

}  // namespace Engine
