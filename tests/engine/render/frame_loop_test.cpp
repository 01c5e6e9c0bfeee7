// The window's frame loop on the dummy video driver: what it draws, when it idles, how it ends.
#include "engine/render/frame_loop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/application.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

using namespace Engine;

namespace {

// Runs a hook each frame and counts the quit notices it hears.
class Probe : public Component {
 public:
  std::function<void(Probe&)> each;
  int frames = 0;
  int quits = 0;
  void OnUpdate() override {
    ++frames;
    if (each) each(*this);
  }
  void OnApplicationQuit() override { ++quits; }
};

class FrameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::ClearQuitRequest();
    EventSystem::Install(rt);
    ASSERT_TRUE(renderer.Init(RenderMode::Window, 540, 960)) << SDL_GetError();
    renderer.Install(rt);
    Object& canvas = rt.ActiveScene().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    Object& box = canvas.AddChild("box");
    box.sizeDelta = {200, 200};
    image = &box.AddComponent<Image>();
    probe = &rt.ActiveScene().CreateObject("probe").AddComponent<Probe>();
  }
  void TearDown() override { Application::ClearQuitRequest(); }

  Runtime rt;
  Renderer renderer;
  Image* image = nullptr;
  Probe* probe = nullptr;
};

TEST_F(FrameLoopTest, AGameThatQuitsItselfEndsTheLoopWithOneQuitNotice) {
  probe->each = [](Probe& p) {
    if (p.frames == 3) Application::Quit();
  };
  FrameLoop loop(rt, renderer);
  loop.Run();
  EXPECT_EQ(loop.frames(), 3u);
  EXPECT_EQ(probe->quits, 1);
}

TEST_F(FrameLoopTest, ClosingTheWindowEndsTheLoopWithOneQuitNotice) {
  probe->each = [](Probe& p) {
    if (p.frames != 2) return;
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  };
  FrameLoop loop(rt, renderer);
  loop.Run();
  EXPECT_EQ(loop.frames(), 2u);
  EXPECT_EQ(probe->quits, 1);
}

// Half a second of a still screen waiting for one invoke: it is shown once and not redrawn, and the
// loop sleeps between its polling frames instead of running at the display rate (30 frames). A busy
// machine only makes fewer frames, so the bound cannot fail by load.
TEST_F(FrameLoopTest, AStillScreenIsShownOnceAndSleptThrough) {
  probe->Invoke("end", 0.5f, [] { Application::Quit(); });
  FrameLoop loop(rt, renderer);
  loop.Run();
  EXPECT_EQ(renderer.PresentCount(), 1u);
  EXPECT_LT(loop.frames(), 20u);
  EXPECT_GE(loop.frames(), 2u) << "the invoke's own frame runs";
}

// A hidden window runs no frames, though a repeating invoke is due all the time; the window's own
// events (here a close, sent from a timer while the loop waits) still end the loop.
TEST_F(FrameLoopTest, AHiddenWindowOnlyWaitsForEvents) {
  probe->InvokeRepeating("tick", 0, 0.02f, [] {});
  SDL_Window* window = renderer.window();
  probe->each = [window](Probe& p) {
    if (p.frames == 2) SDL_HideWindow(window);
  };
  const SDL_TimerID closer = SDL_AddTimer(
      400,
      [](Uint32, void*) -> Uint32 {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
        return 0;
      },
      nullptr);
  ASSERT_NE(closer, 0) << SDL_GetError();
  FrameLoop loop(rt, renderer);
  loop.Run();
  EXPECT_TRUE(renderer.IsHidden());
  EXPECT_EQ(loop.frames(), 2u) << "frames ran while hidden";
  EXPECT_EQ(probe->quits, 1);
}

// A picture moved by a per-frame hook (no tween, nothing the runtime can see coming) is shown on
// every frame, as a drag is.
TEST_F(FrameLoopTest, APictureThatChangesEveryFrameIsShownEveryFrame) {
  Image* moved = image;
  probe->each = [moved](Probe& p) {
    moved->object().localPosition.x = static_cast<float>(p.frames * 5);
    if (p.frames == 12) Application::Quit();
  };
  FrameLoop loop(rt, renderer);
  loop.Run();
  EXPECT_EQ(loop.frames(), 12u);
  EXPECT_EQ(renderer.PresentCount(), 12u);
}

// The mouse as a finger dragging: each frame moves it on, and the game sees each move in the very next
// frame, though nothing on screen changes and nothing else is due.
TEST_F(FrameLoopTest, EachMoveOfADragReachesTheGameInTheNextFrame) {
  std::vector<float> seen;
  probe->each = [&seen](Probe& p) {
    if (EventSystem::Current()->IsPointerDown()) seen.push_back(EventSystem::Current()->Pointer().position.x);
    SDL_Event e{};
    e.type = p.frames == 1 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEMOTION;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    if (p.frames == 1) {
      e.button.x = 100;
      e.button.y = 480;
    } else {
      e.motion.x = 100 + p.frames;
      e.motion.y = 480;
    }
    SDL_PushEvent(&e);
    if (p.frames == 10) Application::Quit();
  };
  FrameLoop loop(rt, renderer);
  loop.Run();
  // Window points are half canvas units here; the press shows in frame 2, the move of frame k in k + 1.
  std::vector<float> expected{200};
  for (int k = 2; k < 10; ++k) expected.push_back(2.0f * (100 + k));
  EXPECT_EQ(seen, expected);
}

}  // namespace
