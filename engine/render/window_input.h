#pragma once
// WindowInput: turns the window's SDL events into the game's input, handed to the current runtime's
// WindowInputSink (the UI's). Mouse buttons and motion become pointer reports in canvas units (through
// the letterbox); keys go by lower-case name (Escape and the device back key both as "escape"); typed
// text and editing keys go to the focused text field; focus and minimise go to every component as focus
// and pause notices.
// Presses, releases and key edges are logged (not motion, nor keys typed into a text field), so a run
// with --log shows what reached the game.
#include <SDL_events.h>

namespace Engine {

class Renderer;
class WindowInputSink;

/// Pumps and translates the window's events.
class WindowInput {
 public:
  /// Handles every pending event; false once the window was asked to close.
  bool Pump(const Renderer& renderer);
  /// Translates one event; false when it asks the window to close.
  bool Handle(const SDL_Event& e, const Renderer& renderer);
  /// True once since the window lost what it showed (exposed, resized, shown again, renderer reset).
  bool TakeRedrawRequest();

 private:
  void HandleWindow(const SDL_WindowEvent& w);
  void HandleKey(const SDL_KeyboardEvent& k, WindowInputSink& sink);
  static void LogKey(const SDL_KeyboardEvent& k, bool intoTextField);
  void SyncTextInput();

  bool minimized_ = false;
  bool textInput_ = false;
  bool redraw_ = false;
};

}  // namespace Engine
