#pragma once
// DrawOrder: which UI element lies on top of which. Canvases draw as layers: every root canvas and
// every nested canvas with overrideSorting is one layer. Layers draw by sortingOrder, ties by tree
// order (the active scene before the kept-across-loads scene, depth first); inside a layer objects
// draw in tree order, a parent before its children. A switched-off canvas hides its subtree. Objects
// under no canvas lie below every layer.
// The pointer routing and the physics point probe both use this order, so what is seen on top is
// what is touched.
#include <vector>

namespace Engine {

class Canvas;
class Object;
class Runtime;

/// Draw-order queries over the loaded scenes.
class DrawOrder {
 public:
  /// The layer canvases of the runtime's loaded scenes (active objects, enabled canvases), bottom first.
  static std::vector<Canvas*> Layers(const Runtime& rt);
  /// True when this canvas starts a layer of its own (a root canvas or one that overrides sorting).
  static bool StartsLayer(const Canvas& c);
  /// The canvas of the layer that draws the object, or null when no canvas is above it.
  static Canvas* LayerOf(const Object& o);
  /// True when a draws above b.
  static bool Above(const Object& a, const Object& b);
  /// True when a comes before b in a depth-first walk of the scenes (a parent before its children).
  static bool TreeBefore(const Object& a, const Object& b);
};

}  // namespace Engine
