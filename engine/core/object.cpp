/*
 * Keeps the scene tree consistent while objects are created, moved, switched on or off and
 * destroyed, and derives positions and sizes from the chain of parents. An object is owned by its
 * parent's children or, as a root, by its scene's roots, so a move takes the owning pointer out of
 * one list and puts it in the other. Active state is cached per object and pushed down the tree by
 * RefreshActive. Component registration and refresh, as well as destruction, are passed to the
 * runtime. Geometry is computed on demand by walking up the parents, so nothing has to be
 * invalidated when a transform changes.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/canvas_space.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace Engine {

Object::Object(std::string name, Runtime& runtime) : name_(std::move(name)), runtime_(&runtime) {
  handle_ = runtime.handles().Add(this);
}

// The handle may already have been removed when the object died; the table ignores a serial that
// no longer matches, so the second removal does no harm.
Object::~Object() {
  runtime_->handles().Remove(handle_);
}

Object& Object::AddChild(std::string name) {
  auto child = std::unique_ptr<Object>(new Object(std::move(name), *runtime_));
  Object& ref = *child;
  child->parent_ = this;
  child->activeInHierarchy_ = activeInHierarchy_;
  if (dead_) {
    // A child of a destroyed object is born dead: it goes when its parent is freed.
    child->dead_ = true;
    runtime_->handles().Remove(child->handle_);
  }
  children_.push_back(std::move(child));
  return ref;
}

Object* Object::Find(std::string_view path) const { return FindAmong(children_, path); }

// Searches with backtracking: for "a/b" with two siblings named "a", the second is tried when the
// first has no child "b". A trailing slash leaves rest empty, so "a/" finds the same object as
// "a".
Object* Object::FindAmong(const std::vector<std::unique_ptr<Object>>& siblings, std::string_view path) {
  std::string_view head = path, rest;
  if (auto slash = path.find('/'); slash != std::string_view::npos) {
    head = path.substr(0, slash);
    rest = path.substr(slash + 1);
  }
  for (auto& o : siblings) {
    if (o->name_ != head) continue;
    if (rest.empty()) return o.get();
    if (Object* found = o->Find(rest)) return found;
  }
  return nullptr;
}

std::unique_ptr<Object> Object::TakeOut(std::vector<std::unique_ptr<Object>>& owner, Object* o) {
  auto it = std::find_if(owner.begin(), owner.end(), [o](auto& p) { return p.get() == o; });
  if (it == owner.end()) return nullptr;
  // The pointer is moved out before the erase; erasing the slot while it still owned the object
  // would free it.
  auto keep = std::move(*it);
  owner.erase(it);
  return keep;
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  if (dead_ || (newParent && newParent->dead_)) {
    // A dead object must not come back into the tree, and a live one must not be freed with a dead one.
    LogError("'" + name_ + "' cannot be moved: it or its new parent has been destroyed");
    return;
  }
  // Walks up from the new parent; meeting this object there means the new parent lies in its own
  // subtree.
  for (Object* p = newParent; p; p = p->parent_)
    if (p == this) return;  // refusing to make a cycle
  // World position and scene both depend on the current parent chain, so they are read before the
  // object is detached.
  Vec3 world = WorldPosition();
  Scene* home = scene();
  std::unique_ptr<Object> self = parent_ ? TakeOut(parent_->children_, this) : TakeOut(scene_->roots_, this);
  if (!self) return;
  parent_ = newParent;
  if (newParent) {
    // Only roots carry a scene pointer; scene() finds it for others by climbing to the root.
    scene_ = nullptr;
    newParent->children_.push_back(std::move(self));
  } else {
    scene_ = home;
    home->roots_.push_back(std::move(self));
  }
  // Restores the position only: rotation and scale stay local and so take on the new parent's.
  // Without the flag, localPosition is kept and the object may jump on screen.
  if (worldPositionStays) SetWorldPosition(world);
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

std::size_t Object::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

void Object::SetSiblingIndex(std::size_t i) {
  if (dead_) return;  // it has left its siblings
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  std::size_t from = SiblingIndex();
  // The index counts positions after the object is taken out: moving A to 2 in A B C D gives B C A
  // D. The clamp to size - 1 is the end of the shortened list, so larger values mean last.
  i = std::min(i, list.size() - 1);
  auto self = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), std::move(self));
}

void Object::SetAsLastSibling() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  SetSiblingIndex(list.size() - 1);
}

Scene* Object::scene() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

std::string Object::Path() const {
  std::string path = name_;
  for (const Object* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active || dead_) return;
  activeSelf_ = active;
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !dead_;
  // An unchanged result ends the walk, since the descendants depend on this object only through
  // this flag. A child whose own flag is off therefore stays inactive when its parent is switched
  // on.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Parent first, in tree order, for both activation and deactivation. The hooks may destroy or move
  // components and children, so the walk goes over copies; what is destroyed meanwhile stays in memory
  // until the end of the frame and is skipped.
  std::vector<Component*> components;
  for (auto& c : components_) components.push_back(c.get());
  for (Component* c : components) runtime_->RefreshComponent(*c);
  std::vector<Object*> children;
  for (auto& child : children_) children.push_back(child.get());
  // A child that a hook moved elsewhere is skipped, as SetParent has already refreshed it against
  // its new parent.
  for (Object* child : children)
    if (child->parent_ == this) child->RefreshActive(now);
}

Component& Object::Attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  // Owner and list entry are set before registration, so hooks run from there can already reach
  // the object and find the component on it.
  c->object_ = this;
  components_.push_back(std::move(c));
  if (dead_)
    ref.dead_ = true;  // added to a destroyed object: no hooks, freed with the object
  else
    runtime_->RegisterComponent(ref);
  return ref;
}

// Resolves the axes separately, climbing until a size is found or the canvas is reached: a root
// with sizeDelta (0, 200) on a 1080 x 1920 canvas is 1080 x 200.
Vec2 Object::Size() const {
  Vec2 s = sizeDelta;
  if (s.x != 0 && s.y != 0) return s;
  Vec2 p = parent_ ? parent_->Size() : runtime_->config().CanvasSize();
  if (s.x == 0) s.x = p.x;
  if (s.y == 0) s.y = p.y;
  return s;
}

Affine2 Object::CanvasTransform() const {
  Affine2 local = Affine2::TRS({localPosition.x, localPosition.y}, localEulerAngles.z, {localScale.x, localScale.y});
  // The local map is applied first, then the parent's, up to the root.
  return parent_ ? parent_->CanvasTransform() * local : local;
}

Vec2 Object::CanvasPosition() const {
  return CanvasTransform().Apply({0, 0});
}

// With the default config a world unit is 1920 / 10 = 192 canvas units, so canvas (96, 192) reads
// as world (0.5, 1). The z value is the local one, not combined with the parents'.
Vec3 Object::WorldPosition() const {
  Vec2 c = CanvasPosition();
  const float k = runtime_->config().UnitsPerWorld();
  return {c.x / k, c.y / k, localPosition.z};
}

void Object::SetWorldPosition(Vec3 p) {
  const float k = runtime_->config().UnitsPerWorld();
  Vec2 canvas{p.x * k, p.y * k};
  // Undoes the parent's whole map, including its rotation and scale, to get back to local units.
  // If that map is singular, Inverse yields identity and the canvas position is used as it is.
  Vec2 local = parent_ ? parent_->CanvasTransform().Inverse().Apply(canvas) : canvas;
  localPosition = {local.x, local.y, p.z};
}

Rect Object::ScreenRect() const {
  Affine2 m = CanvasTransform();
  Vec2 s = Size();
  // All four corners are mapped because rotation can make any of them the extreme one: a 100 x 40
  // object turned by 90 degrees gives a box 40 wide and 100 high.
  Vec2 corners[4] = {{-s.x / 2, -s.y / 2}, {s.x / 2, -s.y / 2}, {s.x / 2, s.y / 2}, {-s.x / 2, s.y / 2}};
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  const Vec2 canvas = runtime_->config().CanvasSize();
  for (Vec2 c : corners) {
    Vec2 p = CanvasSpace::CentredToScreen(m.Apply(c), canvas);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// Multiplies scales axis by axis and leaves rotation out, so under a rotated parent with uneven
// scale it differs from the real stretch in CanvasTransform.
Vec2 Object::LossyScale() const {
  Vec2 s{localScale.x, localScale.y};
  for (const Object* p = parent_; p; p = p->parent_) s = {s.x * p->localScale.x, s.y * p->localScale.y};
  return s;
}

void Object::Destroy() {
  if (!dead_) runtime_->DestroyObject(*this);
}

void Object::Destroy(float delay) {
  if (!dead_) runtime_->DestroyLater(*this, delay);
}

void Object::DontDestroyOnLoad() {
  if (dead_) return;
  if (parent_) SetParent(nullptr, true);  // only a root can be kept
  Scene& keep = runtime_->PersistentScene();
  // scene_ can be read here because the object is a root by now: SetParent filled it in if there
  // was a parent. An object already kept stays at its place among the roots.
  if (scene_ == &keep) return;
  auto self = TakeOut(scene_->roots_, this);
  if (!self) return;
  scene_ = &keep;
  keep.roots_.push_back(std::move(self));
}

}  // namespace Engine
