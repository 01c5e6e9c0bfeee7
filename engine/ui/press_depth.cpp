/*
 * Shifts a face down on press and back on release or disable.
 */
#include "engine/ui/press_depth.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace Engine {

void PressDepth::OnPointerDown(PointerEventData&) {
  const Button* button = GetComponent<Button>();
  Set(!button || button->IsInteractable());
}

void PressDepth::OnPointerUp(PointerEventData&) { Set(false); }

void PressDepth::OnDisable() { Set(false); }

void PressDepth::Set(bool down) {
  // The moves are relative, so a second Set(false) must not raise the face again.
  if (down == down_) return;
  down_ = down;
  if (Object* f = face.get()) f->localPosition.y += down ? -depth : depth;
}

}  // namespace Engine
