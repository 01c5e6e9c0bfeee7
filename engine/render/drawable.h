#pragma once
// Drawable: a component that takes part in drawing its object. The draw list builder walks the object
// tree and asks each drawable what it does there: a layer root or a fade shapes the subtree, a picture or
// a text adds draw commands. The widgets say it themselves, so the renderer knows none of them.
#include "engine/core/component.h"

namespace Engine {

class DrawContext;

/// A component that shapes or adds to its object's drawing.
class Drawable : public Component {
 public:
  /// Asked of every drawable on an object before the object is placed, switched on or not (a switched-off
  /// layer root hides its subtree): may hide the subtree, open a draw layer or fade the subtree.
  virtual void ShapeSubtree(DrawContext& context) const { (void)context; }
  /// Asked while the drawable is active and enabled inside a layer: adds what it draws over its object.
  virtual void AddDrawCommands(DrawContext& context) const { (void)context; }
};

}  // namespace Engine
