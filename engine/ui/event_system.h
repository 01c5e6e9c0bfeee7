#pragma once
// EventSystem: routes one finger (or the mouse) to the UI, like a phone does. Pointer reports are
// queued and handled in order in the frame's input phase. On a press the topmost raycast target under
// the finger is found (see DrawOrder); the receiver is that object or the nearest ancestor with a
// component that handles pointer notices. The receiver keeps the gesture: a move past kDragThreshold
// begins a drag, and the release sends up, then end-drag or (when the finger is still over the
// receiver) click. A second press while one is held is ignored. Each runtime has its own event system
// (rt.events()), made by Install; Current() is the current runtime's.
#include <vector>

#include "engine/core/math_types.h"
#include "engine/core/pointer_event_data.h"
#include "engine/core/ref.h"

namespace Engine {

class Component;
class Object;
class Runtime;

/// Pointer routing of one runtime's UI.
class EventSystem {
 public:
  /// Canvas units the pointer must move from the press before a drag begins.
  static constexpr float kDragThreshold = 10.0f;

  /// Creates rt's event system and hooks it into rt's input phase; a later call returns the same one.
  static EventSystem& Install(Runtime& rt);
  /// The current runtime's event system, or null (no runtime, or none installed).
  static EventSystem* Current();

  /// Reports that the pointer went down (screen form: canvas units, top-left origin, y down).
  void PointerDown(Vec2 screen);
  /// Reports that the pointer moved.
  void PointerMove(Vec2 screen);
  /// Reports that the pointer went up.
  void PointerUp(Vec2 screen);
  /// Abandons the gesture (the app lost focus): up and end-drag are sent, never a click.
  void PointerCancel();

  /// The topmost raycast target under a screen point, or null.
  Object* Raycast(Vec2 screen) const;
  /// The object that received the current press, or null.
  Object* Pressed() const;
  /// True while a press is held.
  bool IsPointerDown() const { return down_; }
  /// The notice data of the current (or last) gesture.
  const PointerEventData& Pointer() const { return data_; }

  /// Handles every queued report (the input phase calls it; it also advances the runtime's keys).
  void Process();

 private:
  enum class Kind { Down, Move, Up, Cancel };
  struct Report {
    Kind kind;
    Vec2 position;
  };
  explicit EventSystem(Runtime& rt) : rt_(rt) {}
  void HandleDown(Vec2 p);
  void HandleMove(Vec2 p);
  void HandleUp(Vec2 p);
  void HandleCancel();
  template <class Call>
  void Send(Call call);

  Runtime& rt_;  // the runtime that owns this event system
  std::vector<Report> queue_;
  PointerEventData data_;
  bool down_ = false;
};

}  // namespace Engine
