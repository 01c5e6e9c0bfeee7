#pragma once
// DrawListBuilder: turns the object tree into a draw list. Canvases draw by sort order (then tree
// order); inside a canvas, objects draw depth first in tree order, later siblings on top. Inactive
// objects, disabled components and fully transparent items are left out.
#include <cstdint>
#include <vector>

#include "engine/render/draw_command.h"

namespace Engine {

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
  void WalkRoot(Object& root);
  void Walk(Object& o, const Affine2& parent, Vec2 parentSize, float alpha, int batch);
  void AddImage(const class Image& img, const Affine2& m, Vec2 size, float alpha, int batch);
  void AddText(const class Text& txt, const Affine2& m, Vec2 size, float alpha, int batch);
  DrawCommand& Emit(int batch);
  void Order();

  std::vector<DrawCommand> commands_;
  std::vector<DrawCommand> sorted_;
  std::vector<int> batchOf_;
  std::vector<Batch> batches_;
  std::size_t used_ = 0;
};

}  // namespace Engine
