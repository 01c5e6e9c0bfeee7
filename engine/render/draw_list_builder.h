#pragma once
// DrawListBuilder: turns the object tree into a draw list. It asks the drawables on each object (see
// Drawable) to shape the subtree and add their commands. Layers draw by sort order (then the order they
// were opened in); inside a layer, objects draw depth first in tree order, later siblings on top.
// Inactive objects, disabled components and fully transparent items are left out.
#include <cstdint>
#include <vector>

#include "engine/render/draw_command.h"

namespace Engine {

class Drawable;
class Object;
class Runtime;

/// Builds draw lists, keeping its buffers between frames.
class DrawListBuilder {
 public:
  /// The draw list of every loaded scene of the runtime; valid until the next Build.
  const std::vector<DrawCommand>& Build(Runtime& runtime);

 private:
  struct Batch {
    int order;
    std::uint32_t seq;
  };
  friend class DrawContext;
  void WalkRoot(Object& root);
  void Walk(Object& o, const Affine2& parent, Vec2 parentSize, float alpha, int batch);
  int OpenLayer(int sortingOrder);
  DrawCommand& Emit(int batch);
  void Order();

  std::vector<DrawCommand> commands_;
  std::vector<DrawCommand> sorted_;
  std::vector<int> batchOf_;
  std::vector<Batch> batches_;
  std::vector<const Drawable*> drawables_;  // of the objects on the path being walked
  std::size_t used_ = 0;
};

}  // namespace Engine
