#pragma once
// UiInputSink: the window's input handed to the UI: the pointer to the current runtime's event system,
// keys to Input, typed text and editing keys to the focused text field. Each runtime's context keeps one,
// so the renderer's window input reaches the UI without knowing it.
#include <string>

#include "engine/render/window_input_sink.h"

namespace Engine {

/// Passes the window's input on to the UI's static faces.
class UiInputSink : public WindowInputSink {
 public:
  bool TakesPointer() const override;
  void PointerDown(Vec2 screen) override;
  void PointerMove(Vec2 screen) override;
  void PointerUp(Vec2 screen) override;
  void PointerCancel() override;
  void Key(const std::string& name, bool down) override;
  bool TextFocused() const override;
  void TypeText(const std::string& utf8) override;
  void EditKey(const std::string& key) override;
};

}  // namespace Engine
