/*
 * Chooses between hiding the whole subtree and opening a layer, never both.
 */
#include "engine/ui/canvas.h"

#include "engine/render/draw_context.h"

namespace Engine {

void Canvas::ShapeSubtree(DrawContext& context) const {
  if (!isActiveAndEnabled()) context.HideSubtree();
  else context.OpenLayer(sortingOrder, overrideSorting);
}

}  // namespace Engine
