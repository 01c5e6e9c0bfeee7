/*
 * Flattens the active and persistent scenes into draw commands in one depth-first walk, then
 * reorders them only if layers ended up out of order. Transform, size, fade and layer travel down
 * as arguments, so one sibling cannot affect another. The command, layer and drawable buffers are
 * members shared by the whole walk. commands_ and batchOf_ must grow together, because sorting
 * pairs them by index.
 */
#include "engine/render/draw_list_builder.h"

#include <algorithm>
#include <numeric>

#include "engine/core/canvas_space.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/draw_context.h"
#include "engine/render/drawable.h"

namespace Engine {
namespace {

// Same rule as Object::Size, computed top-down so the walk does not climb the tree for every object.
Vec2 ResolveSize(Vec2 own, Vec2 parent) { return {own.x != 0 ? own.x : parent.x, own.y != 0 ? own.y : parent.y}; }

}  // namespace

const std::vector<DrawCommand>& DrawListBuilder::Build(Runtime& runtime) {
  commands_.clear();
  batchOf_.clear();
  batches_.clear();
  for (Scene* scene : {&runtime.ActiveScene(), &runtime.PersistentScene()})
    for (std::size_t i = 0; i < scene->RootCount(); ++i) WalkRoot(*scene->Root(i));
  Order();
  // An empty sorted_ means commands_ was already in draw order, so no copy was made.
  return sorted_.empty() ? commands_ : sorted_;
}

void DrawListBuilder::WalkRoot(Object& root) {
  // Layer -1 means no layer is open, and Walk asks for no draw commands while the layer is
  // negative.
  Walk(root, Affine2{}, root.runtime().config().CanvasSize(), 1.0f, -1);
}

void DrawListBuilder::Walk(Object& o, const Affine2& parent, Vec2 parentSize, float alpha, int batch) {
  if (!o.activeSelf() || o.IsDestroyed()) return;
  DrawContext context(*this, batch, alpha);
  // The object's drawables are found once, for both passes; the list is shared with the whole walk.
  const std::size_t first = drawables_.size();
  // Shaping finishes before any drawing, so a fade from a later component also affects drawables
  // ahead of it.
  for (std::size_t i = 0; i < o.ComponentCount(); ++i)
    if (auto* d = dynamic_cast<const Drawable*>(o.ComponentAt(i))) {
      drawables_.push_back(d);
      d->ShapeSubtree(context);
      if (context.hidden_) break;
    }
  if (context.hidden_ || context.alpha_ <= 0) {
    drawables_.resize(first);
    return;
  }
  context.transform_ = parent * Affine2::TRS({o.localPosition.x, o.localPosition.y}, o.localEulerAngles.z,
                                             {o.localScale.x, o.localScale.y});
  // A zero axis takes the parent's size: {0, 50} under {800, 600} becomes {800, 50}.
  context.size_ = ResolveSize(o.sizeDelta, parentSize);
  if (context.layer_ >= 0)
    for (std::size_t i = first; i < drawables_.size(); ++i)
      if (drawables_[i]->isActiveAndEnabled()) drawables_[i]->AddDrawCommands(context);
  // Dropped before the children are walked, so each child starts with its own entries only.
  drawables_.resize(first);
  for (std::size_t i = 0; i < o.ChildCount(); ++i)
    Walk(*o.Child(i), context.transform_, context.size_, context.alpha_, context.layer_);
}

int DrawListBuilder::OpenLayer(int sortingOrder) {
  const int layer = static_cast<int>(batches_.size());
  batches_.push_back({sortingOrder, static_cast<std::uint32_t>(layer)});
  return layer;
}

DrawCommand& DrawListBuilder::Emit(int batch) {
  batchOf_.push_back(batch);
  // The reference lasts only until the next Emit, which may reallocate commands_.
  return commands_.emplace_back();
}

// Layers draw by sort order, ties in the order they were opened; commands keep tree order inside a layer.
void DrawListBuilder::Order() {
  sorted_.clear();
  auto before = [&](int x, int y) {
    const Batch &a = batches_[static_cast<std::size_t>(x)], &b = batches_[static_cast<std::size_t>(y)];
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
  };
  bool inOrder = true;
  // One neighbouring pair out of order is enough to need the sort.
  for (std::size_t i = 1; i < batchOf_.size() && inOrder; ++i) inOrder = !before(batchOf_[i], batchOf_[i - 1]);
  if (inOrder) return;
  std::vector<std::size_t> index(commands_.size());
  std::iota(index.begin(), index.end(), std::size_t{0});
  // With layer orders {0, 5} and batchOf_ {0, 1, 0}, the indexes become 0, 2, 1.
  std::stable_sort(index.begin(), index.end(), [&](std::size_t x, std::size_t y) { return before(batchOf_[x], batchOf_[y]); });
  sorted_.reserve(index.size());
  for (std::size_t i : index) sorted_.push_back(std::move(commands_[i]));
}

}  // namespace Engine
