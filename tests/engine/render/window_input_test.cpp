/*
 * Pushes made-up events into the SDL queue and checks what the renderer makes of them: pointer and
 * key input, focus and pause notices, log lines, and the end of the pump on a quit event.
 * PumpEvents takes the events from the queue and passes input on, and a following StepFrames lets
 * the event system and the key state take it in. Notices and log lines are checked straight after
 * the pump, with no frame between.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/core/log.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"

using namespace Engine;

namespace {

// Writes down the focus and pause notices it receives.
class NoticeLog : public Component {
 public:
  std::vector<std::string> seen;
  void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
  void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
};

// A 540 x 960 window on the dummy video driver: half the canvas size, so no bars.
class WindowInputTest : public ::testing::Test {
 protected:
  // Key state is reset first because Input is reached through static calls and could carry over
  // from an earlier test.
  void SetUp() override {
    Input::Reset();
    events = &EventSystem::Install(rt);
    ASSERT_TRUE(renderer.Init(RenderMode::Window, 540, 960)) << SDL_GetError();
    renderer.Install(rt);
    log = &rt.ActiveScene().CreateObject("log").AddComponent<NoticeLog>();
    ASSERT_TRUE(renderer.PumpEvents());  // whatever the window said about itself on opening
    log->seen.clear();
  }
  void Push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on failure. The ASSERT leaves only this helper, so the calling test goes on after a
    // failure.
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  void PushWindow(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    Push(e);
  }
  Runtime rt;
  EventSystem* events = nullptr;
  // Declared after rt, so it is destroyed before the runtime it was installed in.
  Renderer renderer;
  NoticeLog* log = nullptr;
};

TEST_F(WindowInputTest, MouseGoesToTheEventSystemInCanvasUnits) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.x = 270;
  e.button.y = 120;
  Push(e);
  ASSERT_TRUE(renderer.PumpEvents());
  rt.StepFrames(1);
  ASSERT_TRUE(events->IsPointerDown());
  // Window point (270, 120) doubles to canvas point (540, 240).
  EXPECT_EQ(events->Pointer().pressPosition, (Vec2{540, 240}));
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  Push(e);
  renderer.PumpEvents();
  rt.StepFrames(1);
  EXPECT_FALSE(events->IsPointerDown());
}

TEST_F(WindowInputTest, EscapeKeyIsTheBackKey) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDLK_ESCAPE;
  Push(e);
  renderer.PumpEvents();
  rt.StepFrames(1);
  EXPECT_TRUE(Input::GetKeyDown("escape"));
}

// Presses and key edges are logged for a run with --log; keys typed into a text field are not.
TEST_F(WindowInputTest, InputIsLoggedButNotWhatIsTypedIntoATextField) {
  auto key = [this](SDL_Keycode sym, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    Push(e);
  };
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 270;
  press.button.y = 480;
  Push(press);
  key(SDLK_ESCAPE, true);
  // Cleared after the pushes but before the pump, since the lines are logged while pumping.
  Log::Clear();
  ASSERT_TRUE(renderer.PumpEvents());
  EXPECT_EQ(Log::TakeLines(), (std::vector<std::string>{"info: window: pointer down at canvas (540, 960)",
                                                        "info: window: key escape down"}));
  Object& fieldObject = rt.ActiveScene().CreateObject("field");
  InputField& field = fieldObject.AddComponent<InputField>();
  field.ActivateInputField();
  key(SDLK_s, true);
  key(SDLK_s, false);
  ASSERT_TRUE(renderer.PumpEvents());
  // The first TakeLines emptied the log, so an empty list here means that neither the press nor
  // the release of the s key was logged while the field was active.
  EXPECT_EQ(Log::TakeLines(), std::vector<std::string>{});
  field.DeactivateInputField();
}

TEST_F(WindowInputTest, FocusAndMinimiseBecomeNotices) {
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  PushWindow(SDL_WINDOWEVENT_RESTORED);
  PushWindow(SDL_WINDOWEVENT_RESTORED);  // restoring a window that was not minimised says nothing
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  ASSERT_TRUE(renderer.PumpEvents());
  // Five window events give four notices, in the order they were queued.
  EXPECT_EQ(log->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(WindowInputTest, ClosingTheWindowEndsThePump) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  Push(e);
  EXPECT_FALSE(renderer.PumpEvents());
}

}  // namespace
