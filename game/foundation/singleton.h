#pragma once
// Singleton<T>: how managers are found. `Instance()` returns the registered component, else the first
// active one in the loaded scenes, else a new "Controller" object carrying a fresh T.
//
// Three lifetimes are built on it:
//  - scene singleton, base hook: OnCreate registers the component or removes a duplicate's object;
//  - scene singleton with its own hook: the subclass overrides OnCreate and never calls the base, so
//    the instance is found by the search on first access and duplicates stay;
//  - kept singleton: the subclass's OnCreate calls KeepAcrossScenes().
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace Project::Game {

/// Generic base of the managers.
template <class T>
class Singleton : public Engine::Component {
 public:
  /// The registered instance of T; found or created on demand, never null while a runtime exists.
  static T* Instance();
  /// True when an instance is registered and alive (does not search or create).
  static bool Exists() { return static_cast<bool>(instance); }
  /// The registered instance, else the first active one in the loaded scenes; never creates one.
  static T* FindExisting();

  /// Base creation hook: register, or destroy this duplicate's whole object.
  void OnCreate() override;

  /// The registered instance, or empty (a destroyed instance reads as empty).
  static inline Engine::Ref<T> instance;

 protected:
  /// Creation hook of the kept singletons: survive scene loads, and give way to an earlier copy.
  /// Returns false when this copy has destroyed itself.
  bool KeepAcrossScenes();
};

template <class T>
T* Singleton<T>::Instance() {
  if (T* live = instance.get()) return live;
  Engine::Runtime* rt = Engine::Runtime::Current();
  if (!rt) return nullptr;
  if (T* found = rt->FindFirstObjectOfType<T>()) {
    instance = found;
    return found;
  }
  Engine::Object& holder = rt->ActiveScene().CreateObject("Controller");
  T& created = holder.AddComponent<T>();  // runs T's creation hook at once
  instance = &created;
  return &created;
}

template <class T>
T* Singleton<T>::FindExisting() {
  if (T* live = instance.get()) return live;
  Engine::Runtime* rt = Engine::Runtime::Current();
  return rt ? rt->FindFirstObjectOfType<T>() : nullptr;
}

template <class T>
void Singleton<T>::OnCreate() {
  T* self = static_cast<T*>(this);
  if (!instance) {
    instance = self;
  } else if (instance.get() != self) {
    object().Destroy();
  }
}

template <class T>
bool Singleton<T>::KeepAcrossScenes() {
  object().DontDestroyOnLoad();
  if (Instance() != static_cast<T*>(this)) {
    object().Destroy();
    return false;
  }
  return true;
}

}  // namespace Project::Game
