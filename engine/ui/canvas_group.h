#pragma once
// CanvasGroup: fades and blocks a whole subtree.
#include "engine/core/component.h"

namespace Engine {

/// Alpha and input switches of a subtree.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;           ///< multiplies the alpha of everything below
  bool interactable = true;     ///< buttons below take clicks
  bool blocksRaycasts = true;   ///< false: the pointer passes through everything below
};

}  // namespace Engine
