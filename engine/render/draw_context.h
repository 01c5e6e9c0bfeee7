#pragma once
// DrawContext: what a drawable sees of the draw list being built at its object: the calls that shape the
// object's subtree (hide, open a layer, fade), then the object's place in canvas space and the calls that
// add draw commands to its layer.
#include <utility>

#include "engine/core/math_types.h"
#include "engine/render/draw_command.h"
#include "engine/render/draw_list_builder.h"

namespace Engine {

/// One object's share of a draw list being built.
class DrawContext {
 public:
  /// Nothing of the object and its subtree is drawn.
  void HideSubtree() { hidden_ = true; }
  /// The subtree draws in a layer of that sort order: a new one when it is in none yet or overrideSorting
  /// asks for its own, else the layer it is in.
  void OpenLayer(int sortingOrder, bool overrideSorting);
  /// Multiplies the alpha of everything the subtree draws.
  void Fade(float alpha) { alpha_ *= alpha; }

  /// The object's local space to canvas space (set once the subtree is shaped).
  const Affine2& transform() const { return transform_; }
  /// The object's rectangle size in its local space (set once the subtree is shaped).
  Vec2 size() const { return size_; }
  /// The alpha of every fade above and on the object.
  float alpha() const { return alpha_; }
  /// A new command at the end of the object's layer, to be filled in.
  DrawCommand& Emit() { return builder_.Emit(layer_); }
  /// Adds a finished command to the object's layer.
  void Add(DrawCommand command) { builder_.Emit(layer_) = std::move(command); }

 private:
  friend class DrawListBuilder;
  DrawContext(DrawListBuilder& builder, int layer, float alpha) : builder_(builder), layer_(layer), alpha_(alpha) {}

  DrawListBuilder& builder_;
  int layer_;  // < 0: in no layer yet, so nothing is drawn
  float alpha_;
  bool hidden_ = false;
  Affine2 transform_;
  Vec2 size_;
};

}  // namespace Engine
