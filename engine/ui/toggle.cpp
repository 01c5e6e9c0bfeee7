/*
 * Holds an on/off value and mirrors it in a track colour and a knob position.
 */
#include "engine/ui/toggle.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // Value and look are both updated before listeners run, so they see the new state.
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  Show();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (interactable && CanvasGroup::InteractableAt(object())) SetIsOn(!isOn_);
}

void Toggle::Show() {
  if (Image* t = track.get()) t->color = isOn_ ? onColor : offColor;
  if (Object* k = knob.get()) k->localPosition.x = isOn_ ? knobTravel : -knobTravel;
}

}  // namespace Engine
