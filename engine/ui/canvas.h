#pragma once
// Canvas: the root of a drawn subtree. The design canvas has the size the runtime's EngineConfig gives;
// the renderer scales it to fit the window, letterboxed. Within a canvas, objects draw in tree order
// (later siblings on top); canvases draw by sort order, and a nested canvas with overrideSorting draws
// by its own sort order.
#include "engine/render/drawable.h"

namespace Engine {

/// Marks an object as the root of a drawn subtree.
class Canvas : public Drawable {
 public:
  int sortingOrder = 0;          ///< larger draws later (on top)
  bool overrideSorting = false;  ///< a nested canvas uses its own sortingOrder instead of its parent's

  /// Opens the subtree's draw layer; a switched-off canvas hides its subtree.
  void ShapeSubtree(DrawContext& context) const override;
};

}  // namespace Engine
