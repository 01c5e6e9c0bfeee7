#pragma once
// Ref<T>: a weak handle to an object or component. It reads as empty from the moment its target is
// destroyed, so code never follows a pointer into something that is gone. It is checked against the
// current runtime, which is the target's own whenever that runtime runs a frame or a hook; read from
// outside, a Ref to another runtime's object reads as empty.
#include <cstddef>
#include <type_traits>

#include "engine/core/handle.h"

namespace Engine {

/// True when the handle names a live object or component of the current runtime.
inline bool IsAlive(Handle h) { return HandleTable::current && HandleTable::current->Get(h) != nullptr; }

/// Weak, generation-checked reference to an Object or a Component (anything with handle()).
template <class T>
class Ref {
 public:
  /// An empty reference.
  Ref() = default;
  /// An empty reference.
  Ref(std::nullptr_t) {}
  /// Refers to p (empty when p is null).
  Ref(T* p) : ptr_(p), handle_(p ? p->handle() : Handle{}) {}
  /// Refers to p.
  Ref(T& p) : ptr_(&p), handle_(p.handle()) {}
  /// Converts from a reference to a derived type.
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
  Ref(const Ref<U>& o) : ptr_(o.get()), handle_(ptr_ ? o.handle() : Handle{}) {}

  /// The target, or null once it has been destroyed.
  T* get() const { return (handle_.serial != 0 && IsAlive(handle_)) ? ptr_ : nullptr; }
  /// The target; callers check the reference first.
  T* operator->() const { return get(); }
  /// The target; callers check the reference first.
  T& operator*() const { return *get(); }
  /// True while the target is alive.
  explicit operator bool() const { return get() != nullptr; }
  /// The handle this reference holds.
  Handle handle() const { return handle_; }
  /// Same target (both empty counts as equal).
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  /// Compares with a raw pointer.
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* ptr_ = nullptr;
  Handle handle_{};
};

}  // namespace Engine
