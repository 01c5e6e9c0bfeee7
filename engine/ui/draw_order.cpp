/*
 * Ranks objects by layer first and by place in the tree second. Layers walks both scenes downwards
 * to list the layer canvases, while LayerOf and TreeBefore climb from single objects, and Above
 * combines those two. Nothing is cached, so each answer reflects the tree at the time of the call.
 */
#include "engine/ui/draw_order.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {
const Canvas* EnabledCanvas(const Object& o) {
  const Canvas* c = o.GetComponent<Canvas>();
  return c && c->enabled() ? c : nullptr;
}

bool InsideCanvas(const Object& o) {
  for (const Object* p = o.parent(); p; p = p->parent())
    if (EnabledCanvas(*p)) return true;
  return false;
}

// A canvas is pushed before its children are visited, so the list comes out in tree order. The
// flag is passed by value: it reaches the subtree but not the siblings.
void CollectLayers(const Object& o, bool insideCanvas, std::vector<Canvas*>& out) {
  if (!o.activeInHierarchy()) return;
  if (const Canvas* c = o.GetComponent<Canvas>()) {
    if (!c->enabled()) return;  // a switched-off canvas hides its whole subtree
    if (!insideCanvas || c->overrideSorting) out.push_back(const_cast<Canvas*>(c));
    insideCanvas = true;
  }
  for (std::size_t i = 0; i < o.ChildCount(); ++i) CollectLayers(*o.Child(i), insideCanvas, out);
}

// Position of an object in the walk: scene, then the sibling index at every level from the root.
std::vector<std::size_t> TreePath(const Object& o) {
  // Built from the object upwards, then reversed. The second child of the first root in the active
  // scene pushes 1, 0, 0 and ends as {0, 0, 1}; its parent is {0, 0}.
  std::vector<std::size_t> path;
  const Object* root = &o;
  for (const Object* p = &o; p; p = p->parent()) {
    path.push_back(p->SiblingIndex());
    root = p;
  }
  path.push_back(root->scene() == &root->runtime().ActiveScene() ? 0 : 1);
  std::reverse(path.begin(), path.end());
  return path;
}
}  // namespace

std::vector<Canvas*> DrawOrder::Layers(const Runtime& rt) {
  std::vector<Canvas*> layers;
  auto& self = const_cast<Runtime&>(rt);  // scenes are read only
  for (const Scene* s : {&self.ActiveScene(), &self.PersistentScene()})
    for (std::size_t i = 0; i < s->RootCount(); ++i) CollectLayers(*s->Root(i), false, layers);
  // Must be a stable sort: canvases with equal sortingOrder keep the tree order of the walk.
  std::stable_sort(layers.begin(), layers.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return layers;
}

bool DrawOrder::StartsLayer(const Canvas& c) {
  return c.overrideSorting || !InsideCanvas(c.object());
}

Canvas* DrawOrder::LayerOf(const Object& o) {
  const Canvas* outermost = nullptr;
  for (const Object* p = &o; p; p = p->parent()) {
    const Canvas* c = EnabledCanvas(*p);
    if (!c) continue;
    // The nearest overriding canvas wins; otherwise the climb goes on and the last enabled canvas
    // found, the outermost, is the layer.
    if (c->overrideSorting) return const_cast<Canvas*>(c);
    outermost = c;
  }
  return const_cast<Canvas*>(outermost);
}

bool DrawOrder::Above(const Object& a, const Object& b) {
  const Canvas* la = LayerOf(a);
  const Canvas* lb = LayerOf(b);
  if (la != lb) {
    // Just one of the two has a layer here, and that one is on top.
    if (!la || !lb) return la != nullptr;
    if (la->sortingOrder != lb->sortingOrder) return la->sortingOrder > lb->sortingOrder;
    // The arguments are swapped because what comes later in the tree draws on top.
    return TreeBefore(lb->object(), la->object());
  }
  return TreeBefore(b, a);
}

bool DrawOrder::TreeBefore(const Object& a, const Object& b) {
  if (&a == &b) return false;
  return TreePath(a) < TreePath(b);  // a prefix (an ancestor) sorts first
}

}  // namespace Engine
