/*
 * Drains SDL's event queue and sorts events by kind: pointer, key and text events go to the
 * current runtime's sink, while focus and minimise changes are broadcast by the runtime itself.
 * Sink and runtime are looked up afresh for each event, so a change of runtime takes effect at the
 * next one. Three flags outlive a call: whether the window is minimised, whether text input was
 * asked for, and whether a redraw is owed.
 */
#include "engine/render/window_input.h"

#include <SDL.h>

#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/render/window_input_sink.h"

namespace Engine {
namespace {

std::string KeyName(SDL_Keycode key) {
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return "escape";
  std::string name = SDL_GetKeyName(key);
  // std::tolower is undefined for negative values other than EOF, so bytes of a non-ASCII key name
  // must pass through unsigned char first.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

void LogPointer(const char* what, Vec2 canvas) {
  Log::Info("window: pointer " + std::string(what) + " at canvas (" + std::to_string(std::lround(canvas.x)) + ", " +
            std::to_string(std::lround(canvas.y)) + ")");
}

// Where the current runtime takes the window's input; null without a runtime.
WindowInputSink* CurrentSink() {
  Runtime* rt = Runtime::Current();
  return rt ? &rt->context().windowInput() : nullptr;
}

}  // namespace

bool WindowInput::Pump(const Renderer& renderer) {
  // Handle stands left of && in the loop, so events queued behind a close request are still
  // handled, and one false keeps the result false.
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) open = Handle(e, renderer) && open;
  // Runs after the loop, so focus changes made while handling the batch cause at most one start or
  // stop.
  SyncTextInput();
  return open;
}

bool WindowInput::Handle(const SDL_Event& e, const Renderer& renderer) {
  WindowInputSink* sink = CurrentSink();
  const bool pointer = sink && sink->TakesPointer();
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      HandleWindow(e.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (pointer && e.button.button == SDL_BUTTON_LEFT) {
        Vec2 p = renderer.WindowToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        LogPointer(down ? "down" : "up", p);
        if (down) sink->PointerDown(p);
        else sink->PointerUp(p);
      }
      break;
    case SDL_MOUSEMOTION:
      if (pointer) sink->PointerMove(renderer.WindowToCanvas({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // With a sink, HandleKey does the logging itself, because it must know whether a text field
      // has the focus.
      if (sink) HandleKey(e.key, *sink);
      else LogKey(e.key, false);
      break;
    case SDL_TEXTINPUT:
      if (sink) sink->TypeText(e.text.text);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: redraw_ = true; break;
    default: break;
  }
  return true;
}

bool WindowInput::TakeRedrawRequest() {
  const bool asked = redraw_;
  redraw_ = false;
  return asked;
}

void WindowInput::HandleWindow(const SDL_WindowEvent& w) {
  // The redraw flag is set before the runtime check, so a request made without a runtime is kept.
  // A restore appears in both switches: it needs a redraw and may also end a pause.
  switch (w.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED: redraw_ = true; break;
    default: break;
  }
  Runtime* rt = Runtime::Current();
  if (!rt) return;
  switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: rt->BroadcastFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A finger that was down when the app lost focus never comes up: end its gesture here.
      rt->context().windowInput().PointerCancel();
      rt->BroadcastFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // The flag pairs the notices: a repeated minimise sends no second pause, and maximising a
      // window that was not minimised sends no resume.
      if (!minimized_) rt->BroadcastPause(true);
      minimized_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (minimized_) rt->BroadcastPause(false);
      minimized_ = false;
      break;
    default: break;
  }
}

void WindowInput::HandleKey(const SDL_KeyboardEvent& k, WindowInputSink& sink) {
  bool down = k.type == SDL_KEYDOWN;
  // Editing keys go out before the repeat check, so holding backspace sends it again and again,
  // while Key below gets only the first press and the release.
  if (down && sink.TextFocused()) {
    if (k.keysym.sym == SDLK_BACKSPACE) sink.EditKey("backspace");
    if (k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER) sink.EditKey("return");
  }
  if (k.repeat) return;
  // Asked again: the return key may just have ended the edit.
  LogKey(k, sink.TextFocused());
  sink.Key(KeyName(k.keysym.sym), down);
}

// What is typed into a text field stays out of the log.
void WindowInput::LogKey(const SDL_KeyboardEvent& k, bool intoTextField) {
  if (k.repeat || intoTextField) return;
  Log::Info("window: key " + KeyName(k.keysym.sym) + (k.type == SDL_KEYDOWN ? " down" : " up"));
}

// The platform keyboard is up exactly while a text field has the focus.
void WindowInput::SyncTextInput() {
  WindowInputSink* sink = CurrentSink();
  bool want = sink && sink->TextFocused();
  // SDL is called only when the wanted state differs from the last one requested.
  if (want == textInput_) return;
  if (want) SDL_StartTextInput();
  else SDL_StopTextInput();
  textInput_ = want;
}

}  // namespace Engine
