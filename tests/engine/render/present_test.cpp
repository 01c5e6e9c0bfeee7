// A window frame shows a picture only when it differs from the one on screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace Engine;

namespace {

// The members are public because the change functions in the test's table reach them through a
// PresentTest reference, which protected access would not allow from a derived test class.
class PresentTest : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(renderer.Init(RenderMode::Window, 540, 960)) << SDL_GetError();
    renderer.Install(rt);
    Object& canvas = rt.ActiveScene().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    Object& box = canvas.AddChild("box");
    box.sizeDelta = {200, 200};
    image = &box.AddComponent<Image>();
    Object& label = canvas.AddChild("label");
    label.sizeDelta = {400, 100};
    text = &label.AddComponent<Text>();
    text->text = "1";
    // Shows the first picture, so each test starts with a count of 1 and something on screen to
    // compare with.
    rt.StepFrames(1);
  }
  // Frames run, then whether the last of them showed a new picture.
  bool Shown(int frames = 1) {
    // The count covers the whole run, so false means that none of the frames showed anything.
    const auto before = renderer.PresentCount();
    rt.StepFrames(frames);
    return renderer.PresentCount() > before;
  }
  // Only queues the event; the cases that use it call PumpEvents themselves so that it is handled
  // before the next frame.
  void PushWindow(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&e);
  }

  Runtime rt;
  Renderer renderer;
  Image* image = nullptr;
  Text* text = nullptr;
};

TEST_F(PresentTest, OnlyAChangeOrALostPictureIsShownAgain) {
  ASSERT_EQ(renderer.PresentCount(), 1u) << "the first frame is shown";
  EXPECT_FALSE(Shown(5)) << "nothing changed";
  EXPECT_FALSE(renderer.LastFrameChanged());

  // The cases share one scene and nothing is undone between them, so order matters: the image is
  // hidden only after the cases that move and colour it, which would otherwise change nothing
  // visible.
  struct Case {
    const char* name;
    std::function<void(PresentTest&)> change;
  } cases[] = {
      {"a moved image", [](PresentTest& t) { t.image->object().localPosition.x += 1; }},
      {"a colour", [](PresentTest& t) { t.image->color = Color{0.5f, 0, 0, 1}; }},
      {"a text", [](PresentTest& t) { t.text->text = "2"; }},
      {"a hidden object", [](PresentTest& t) { t.image->object().SetActive(false); }},
      {"the background", [](PresentTest& t) { t.renderer.SetClearColor(Color{0, 0, 1, 1}); }},
      {"an explicit redraw", [](PresentTest& t) { t.renderer.Invalidate(); }},
      {"an exposed window",
       [](PresentTest& t) {
         // Nothing in the scene differs here, so the frame is shown only because the window may
         // have lost its picture.
         t.PushWindow(SDL_WINDOWEVENT_EXPOSED);
         t.renderer.PumpEvents();
       }},
      {"a resized window",
       [](PresentTest& t) {
         t.PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED);
         t.renderer.PumpEvents();
       }},
  };
  for (const Case& c : cases) {
    c.change(*this);
    EXPECT_TRUE(Shown()) << c.name;
    EXPECT_TRUE(renderer.LastFrameChanged()) << c.name;
    // The second call checks that a change or redraw request is used up by one frame.
    EXPECT_FALSE(Shown()) << c.name << ": and then still again";
  }
}

}  // namespace
