#pragma once
// What a pointer notice carries. Positions are canvas units with the origin at the top left, x right and
// y down (the way a screen is addressed).
#include "engine/core/math_types.h"
#include "engine/core/ref.h"

namespace Engine {

class Object;

/// One pointer notice: where the pointer is, where it was pressed and what lies under it.
struct PointerEventData {
  Vec2 position;             ///< current pointer position
  Vec2 pressPosition;        ///< where the pointer went down
  Vec2 delta;                ///< movement since the last notice
  Ref<Object> pointerEnter;  ///< topmost raycast target under the pointer now
  Ref<Object> pointerPress;  ///< object that received the press
  bool dragging = false;     ///< a drag has begun
  bool used = false;         ///< a handler may mark the notice as consumed
};

}  // namespace Engine
