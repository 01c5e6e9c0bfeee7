#pragma once
// Component: behaviour attached to an Object. The runtime calls its hooks in one fixed frame order
// (see runtime.h): created, enabled, first frame, per frame, disabled, destroyed, plus the pointer,
// focus, pause and quit notices. Routines and invokes started on a component stop, without being
// resumed, when it is disabled or destroyed.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/pointer_event_data.h"
#include "engine/core/routine.h"

namespace Engine {

class Object;
class Runtime;

/// Base class of every behaviour.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// The object this component is attached to.
  Object& object() const { return *object_; }
  /// The runtime of this component's object.
  Runtime& runtime() const;
  /// This component's weak handle.
  Handle handle() const { return handle_; }
  /// The component's own enabled flag.
  bool enabled() const { return enabled_; }
  /// Enables or disables the component (hooks follow).
  void SetEnabled(bool enabled);
  /// Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return live_; }
  /// Shorthand for object().GetComponent<T>().
  template <class T>
  T* GetComponent() const;
  /// Removes this component (marked dead now, freed at the end of the frame).
  void Destroy();

  /// Runs a routine on this component; it first runs at once up to its first wait.
  RoutineId StartRoutine(Routine routine);
  /// Stops one routine of this component.
  void StopRoutine(RoutineId id);
  /// Stops every routine of this component.
  void StopAllRoutines();
  /// Calls action once after delay seconds of game time, under a name.
  void Invoke(const std::string& name, float delay, std::function<void()> action);
  /// Calls action after delay seconds and then every rate seconds of game time.
  void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> action);
  /// Cancels the invokes of that name.
  void CancelInvoke(const std::string& name);
  /// Cancels every invoke of this component.
  void CancelInvoke();
  /// True while an invoke of that name is pending.
  bool IsInvoking(const std::string& name) const;

  /// Created: the object is active for the first time (at once when added to an active object).
  virtual void OnCreate() {}
  /// Became enabled and active.
  virtual void OnEnable() {}
  /// First frame: before the component's first OnUpdate.
  virtual void OnStart() {}
  /// Every frame while enabled and active.
  virtual void OnUpdate() {}
  /// Became disabled or inactive.
  virtual void OnDisable() {}
  /// About to be freed.
  virtual void OnDestroy() {}
  /// The pointer went down on this object.
  virtual void OnPointerDown(PointerEventData&) {}
  /// A drag began from this object.
  virtual void OnBeginDrag(PointerEventData&) {}
  /// The pointer moved while dragging.
  virtual void OnDrag(PointerEventData&) {}
  /// The drag ended.
  virtual void OnEndDrag(PointerEventData&) {}
  /// The pointer that went down on this object came up.
  virtual void OnPointerUp(PointerEventData&) {}
  /// Pressed and released on the same object without dragging.
  virtual void OnPointerClick(PointerEventData&) {}
  /// True for components that take pointer notices (the event system looks for them).
  virtual bool HandlesPointer() const { return false; }
  /// The application gained (true) or lost (false) focus.
  virtual void OnApplicationFocus(bool) {}
  /// The application was paused (true) or resumed (false).
  virtual void OnApplicationPause(bool) {}
  /// The application is quitting.
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class Runtime;
  Object* object_ = nullptr;
  Handle handle_{};
  bool enabled_ = true;   // own flag
  bool created_ = false;  // OnCreate has run
  bool live_ = false;     // OnEnable has run without a matching OnDisable
  bool started_ = false;  // OnStart has run
  bool dead_ = false;
  std::size_t listIndex_ = 0;  // position in the runtime's update list
};

}  // namespace Engine
