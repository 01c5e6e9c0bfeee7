#pragma once
// Object: a node of the scene tree. It has a name, an active flag, a parent that owns it, ordered
// children, a transform and components. Destroy marks it dead at once (every Ref to it reads empty and it
// leaves its parent) and frees it at the end of the frame.
//
// Transform: localPosition is in canvas units relative to the parent's centre, y up; sizeDelta is the
// rectangle size in canvas units, where 0 on an axis means "as large as the parent".
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math_types.h"

namespace Engine {

class Scene;
class Runtime;

/// A node of the scene tree.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  /// The object's name.
  const std::string& name() const { return name_; }
  /// Renames the object.
  void SetName(std::string name) { name_ = std::move(name); }
  /// This object's weak handle.
  Handle handle() const { return handle_; }

  /// Creates a new, active child at the end of the children.
  Object& AddChild(std::string name);
  /// The parent, or null for a root object.
  Object* parent() const { return parent_; }
  /// Number of children.
  std::size_t ChildCount() const { return children_.size(); }
  /// Child i (in order).
  Object* Child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  /// The first direct child with that name; a path "a/b" searches down.
  Object* Find(std::string_view path) const;
  /// Moves the object under another parent (null: a root of its scene), placed last.
  void SetParent(Object* newParent, bool worldPositionStays = false);
  /// Position among the siblings.
  std::size_t SiblingIndex() const;
  /// Moves the object to position i among its siblings.
  void SetSiblingIndex(std::size_t i);
  /// Moves the object after all its siblings (drawn on top).
  void SetAsLastSibling();
  /// The scene the object belongs to.
  Scene* scene() const;
  /// The runtime the object lives in.
  Runtime& runtime() const { return *runtime_; }
  /// Path of names from the root, separated by "/".
  std::string Path() const;

  /// The object's own active flag.
  bool activeSelf() const { return activeSelf_; }
  /// Active, and every ancestor active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activates or deactivates the object (the subtree's components follow).
  void SetActive(bool active);

  /// Attaches a new component; its creation hook runs at once when the object is active.
  template <class T, class... A>
  T& AddComponent(A&&... args);
  /// The first component of type T, or null.
  template <class T>
  T* GetComponent() const;
  /// The first component of type T on this object or a descendant (depth first), or null.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  /// Every component of type T on this object and its descendants, depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  /// The first component of type T on this object or an ancestor, or null.
  template <class T>
  T* GetComponentInParent() const;
  /// Number of components.
  std::size_t ComponentCount() const { return components_.size(); }
  /// Component i.
  Component* ComponentAt(std::size_t i) const { return components_[i].get(); }

  Vec3 localPosition{};          ///< canvas units from the parent's centre, y up
  Vec3 localScale{1, 1, 1};      ///< scale per axis
  Vec3 localEulerAngles{};       ///< degrees; z turns the object on screen
  Vec2 sizeDelta{};              ///< rectangle size; 0 on an axis = the parent's size

  /// The rectangle size after resolving "fill the parent".
  Vec2 Size() const;
  /// Map from this object's local space to canvas space (centre origin, y up).
  Affine2 CanvasTransform() const;
  /// Centre of the object in canvas space (centre origin, y up).
  Vec2 CanvasPosition() const;
  /// Position in world units (origin at the canvas centre; see EngineConfig::UnitsPerWorld).
  Vec3 WorldPosition() const;
  /// Moves the object so that its world position is p.
  void SetWorldPosition(Vec3 p);
  /// Bounding box on the canvas in screen form (top-left origin, y down).
  Rect ScreenRect() const;
  /// The product of the scales of this object and its ancestors.
  Vec2 LossyScale() const;

  /// Marks the object and its subtree dead now; frees them at the end of the frame.
  void Destroy();
  /// Destroys the object after delay seconds of game time.
  void Destroy(float delay);
  /// Keeps the object (a root) alive across scene loads.
  void DontDestroyOnLoad();
  /// True once Destroy has been called.
  bool IsDestroyed() const { return dead_; }

 private:
  friend class Runtime;
  friend class Scene;
  Object(std::string name, Runtime& runtime);
  Component& Attach(std::unique_ptr<Component> c);
  void RefreshActive(bool parentActive);
  /// The object at path below one of these siblings (the first segment names the sibling), or null.
  static Object* FindAmong(const std::vector<std::unique_ptr<Object>>& siblings, std::string_view path);
  /// Takes o out of the list that owns it (a parent's children or a scene's roots); null when absent.
  static std::unique_ptr<Object> TakeOut(std::vector<std::unique_ptr<Object>>& owner, Object* o);

  std::string name_;
  Runtime* runtime_;
  Handle handle_{};
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots only
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool dead_ = false;
};

template <class T, class... A>
T& Object::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<A>(args)...)));
}

template <class T>
T* Object::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dead_) return t;
  return nullptr;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (auto& child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::vector<const Object*> stack{this};
  while (!stack.empty()) {
    const Object* o = stack.back();
    stack.pop_back();
    if (!includeInactive && !o->activeInHierarchy_) continue;
    for (auto& c : o->components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dead_) out.push_back(t);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  return out;
}

template <class T>
T* Object::GetComponentInParent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace Engine
