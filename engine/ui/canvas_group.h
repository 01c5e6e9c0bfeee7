#pragma once
// CanvasGroup: fades and blocks a whole subtree.
#include "engine/render/drawable.h"

namespace Engine {

class Object;

/// Alpha and input switches of a subtree.
class CanvasGroup : public Drawable {
 public:
  float alpha = 1.0f;           ///< multiplies the alpha of everything below
  bool interactable = true;     ///< buttons below take clicks
  bool blocksRaycasts = true;   ///< false: the pointer passes through everything below

  /// Fades the subtree's drawing by alpha while the group is switched on.
  void ShapeSubtree(DrawContext& context) const override;

  /// Product of the alphas of the enabled groups on the object and its ancestors.
  static float AlphaAt(const Object& o);
  /// False when an enabled group on the object or an ancestor is not interactable.
  static bool InteractableAt(const Object& o);
  /// False when an enabled group on the object or an ancestor lets the pointer through.
  static bool BlocksRaycastsAt(const Object& o);
};

}  // namespace Engine
