#pragma once
// WindowInputSink: where the window's input goes. WindowInput turns SDL events into these calls (pointer
// positions already in canvas units) and knows nothing of what takes them; the UI does (UiInputSink,
// kept by each runtime's context).
#include <string>

#include "engine/core/math_types.h"

namespace Engine {

/// What takes the pointer, the keys and the typed text of the window.
class WindowInputSink {
 public:
  virtual ~WindowInputSink() = default;
  /// True when something routes the pointer now; pointer reports are made (and logged) only then.
  virtual bool TakesPointer() const = 0;
  /// The pointer went down (screen form: canvas units, top-left origin, y down).
  virtual void PointerDown(Vec2 screen) = 0;
  /// The pointer moved.
  virtual void PointerMove(Vec2 screen) = 0;
  /// The pointer went up.
  virtual void PointerUp(Vec2 screen) = 0;
  /// The gesture was abandoned (the window lost focus).
  virtual void PointerCancel() = 0;
  /// A key went down (true) or up (false), by lower-case name ("escape" for the back key too).
  virtual void Key(const std::string& name, bool down) = 0;
  /// True while a text field has the keyboard focus: the platform keyboard is up and keys stay out of the log.
  virtual bool TextFocused() const = 0;
  /// UTF-8 text typed on the platform keyboard, for the focused text field.
  virtual void TypeText(const std::string& utf8) = 0;
  /// An editing key ("backspace", "return") for the focused text field.
  virtual void EditKey(const std::string& key) = 0;
};

}  // namespace Engine
