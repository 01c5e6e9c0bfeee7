/*
 * Keeps a graphic's colour in step with the button's state and turns pointer notices into onClick.
 * Handlers set pressed_, then Refresh works out the state and tints only if the state or the
 * graphic changed.
 */
#include "engine/ui/button.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
namespace {
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void Button::AddListener(std::function<void()> listener) { onClick.Subscribe(std::move(listener)); }

void Button::RemoveAllListeners() { onClick.Clear(); }

bool Button::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(object()); }

void Button::OnEnable() { Refresh(); }

void Button::OnUpdate() { Refresh(); }

void Button::OnDisable() {
  // A button switched off in mid-press must not come back looking held.
  pressed_ = false;
  Refresh();
}

void Button::OnPointerDown(PointerEventData&) {
  pressed_ = IsInteractable();
  Refresh();
}

void Button::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  Refresh();
}

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

Image* Button::Graphic() const {
  if (Image* target = targetGraphic.get()) return target;
  return GetComponent<Image>();
}

Button::State Button::CurrentState() const {
  // Disabled wins over pressed, so a button locked while held shows the disabled tint.
  if (!IsInteractable()) return State::Disabled;
  return pressed_ ? State::Pressed : State::Normal;
}

void Button::Refresh() {
  State now = CurrentState();
  if (now == shown_ && tinted_.get() == Graphic()) return;
  shown_ = now;
  Tint(now == State::Disabled ? disabledColor : now == State::Pressed ? pressedColor : normalColor);
}

// With base red 0.5, the pressed tint 0.8 writes 0.4. On release the image still holds applied_,
// so the base stays 0.5 and the tints never pile up.
void Button::Tint(Color tint) {
  Image* image = Graphic();
  if (!image) return;
  // Someone else changed the colour since our last tint (or this is a new graphic): that is the base.
  if (tinted_.get() != image || !(image->color == applied_)) base_ = image->color;
  applied_ = Multiply(base_, tint);
  image->color = applied_;
  tinted_ = image;
}

}  // namespace Engine
