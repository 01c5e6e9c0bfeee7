#pragma once
// PressDepth: the raised look of a button. While the button on the same object is held, its face (a
// child that carries the label and icon) sinks by the depth of the darker base under it, and rises again
// on release; a button that takes no clicks does not sink.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {

class Object;

/// Sinks a button's face while it is pressed.
class PressDepth : public Component {
 public:
  Ref<Object> face;  ///< the part that sinks
  float depth = 8;   ///< how far it sinks, canvas units (the height of the base showing below the face)

  /// True while the face is down.
  bool IsDown() const { return down_; }
  /// Buttons take pointer notices.
  bool HandlesPointer() const override { return true; }
  /// Sinks the face when the button can be pressed.
  void OnPointerDown(PointerEventData&) override;
  /// Raises the face.
  void OnPointerUp(PointerEventData&) override;
  /// Raises the face (a hidden button must not come back pressed).
  void OnDisable() override;

 private:
  void Set(bool down);
  bool down_ = false;
};

}  // namespace Engine
