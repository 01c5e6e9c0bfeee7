/*
 * Drains SDL's event queue on every Pump and hands each event to its consumer: pointer reports to
 * the current runtime's EventSystem, key changes to Input, text and editing keys to InputField,
 * focus and pause notices to the runtime. Pointer reports are only queued here, so their handlers
 * run later, in the input phase. Once the queue is empty, the platform's text input is matched to
 * the field focus. Three flags outlive a call: minimised, text input on, and redraw wanted.
 */
#include "engine/render/window_input.h"

#include <SDL.h>

#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"

namespace Engine {
namespace {

std::string KeyName(SDL_Keycode key) {
  // Without this case the back key would get SDL's own name for it and never match "escape".
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return "escape";
  std::string name = SDL_GetKeyName(key);
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII names.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

void LogPointer(const char* what, Vec2 canvas) {
  Log::Info("window: pointer " + std::string(what) + " at canvas (" + std::to_string(std::lround(canvas.x)) + ", " +
            std::to_string(std::lround(canvas.y)) + ")");
}

}  // namespace

bool WindowInput::Pump(const Renderer& renderer) {
  // Can only fall to false. Handle stands left of the && in the loop, so events queued behind a
  // close request are still handled.
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) open = Handle(e, renderer) && open;
  // Runs after the loop, so focus that changes several times within one batch switches the
  // keyboard at most once.
  SyncTextInput();
  return open;
}

bool WindowInput::Handle(const SDL_Event& e, const Renderer& renderer) {
  EventSystem* events = EventSystem::Current();
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      HandleWindow(e.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (events && e.button.button == SDL_BUTTON_LEFT) {
        Vec2 p = renderer.WindowToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        LogPointer(down ? "down" : "up", p);
        if (down) events->PointerDown(p);
        else events->PointerUp(p);
      }
      break;
    case SDL_MOUSEMOTION:
      if (events) events->PointerMove(renderer.WindowToCanvas({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(e.key); break;
    case SDL_TEXTINPUT: InputField::InjectText(e.text.text); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: redraw_ = true; break;
    default: break;
  }
  return true;
}

bool WindowInput::TakeRedrawRequest() {
  // Reading clears the flag, so a burst of resize events between two calls asks for one redraw.
  const bool asked = redraw_;
  redraw_ = false;
  return asked;
}

void WindowInput::HandleWindow(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED: redraw_ = true; break;
    default: break;
  }
  // The redraw flag is set before this check, so a request is kept even when there is no runtime
  // to notify.
  Runtime* rt = Runtime::Current();
  if (!rt) return;
  switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: rt->BroadcastFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A finger that was down when the app lost focus never comes up: end its gesture here.
      if (EventSystem* events = EventSystem::Current()) events->PointerCancel();
      rt->BroadcastFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // The flag keeps pause notices in pairs: a repeated minimise sends no second pause, and
      // maximising a window that was not minimised sends no resume.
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

void WindowInput::HandleKey(const SDL_KeyboardEvent& k) {
  bool down = k.type == SDL_KEYDOWN;
  // Stands before the repeat check, so holding backspace keeps deleting, while Input below sees
  // one press for a held key.
  if (down && InputField::Focused()) {
    if (k.keysym.sym == SDLK_BACKSPACE) InputField::InjectKey("backspace");
    if (k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER) InputField::InjectKey("return");
  }
  if (k.repeat) return;
  const std::string name = KeyName(k.keysym.sym);
  // What is typed into a text field stays out of the log.
  if (!InputField::Focused()) Log::Info("window: key " + name + (down ? " down" : " up"));
  Input::SetKey(name, down);
}

// The platform keyboard is up exactly while a text field has the focus.
void WindowInput::SyncTextInput() {
  bool want = InputField::Focused() != nullptr;
  // SDL is called only when the wanted state differs from the last one set.
  if (want == textInput_) return;
  if (want) SDL_StartTextInput();
  else SDL_StopTextInput();
  textInput_ = want;
}

}  // namespace Engine
