/*
 * Runs UI tweens on a real runtime and checks their value half way, after a kill and at the end,
 * then checks that a tween copes with its element being destroyed first. A table pairs the call
 * that starts a tween with the reader of the value it moves, so one loop covers all the rows. Each
 * row gets a new scene because it leaves its element at zero.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/core/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine/ui/ui_scene.h"

using namespace Engine;
using UiTest::UiScene;

namespace {
// One element of each kind on one object.
struct TweenScene : UiScene {
  // The base, and with it the runtime, is built before these references, and each component needs
  // the object bound here.
  Object& o = rt.ActiveScene().CreateObject("o");
  Image& image = o.AddComponent<Image>();
  Text& text = o.AddComponent<Text>();
  CanvasGroup& group = o.AddComponent<CanvasGroup>();
};

struct Case {
  const char* what;
  std::function<Tween&(TweenScene&)> start;  // animates one value from 1 towards 0 (or a colour)
  std::function<float(TweenScene&)> read;
};

const Case kCases[] = {
    {"image fade", [](TweenScene& s) -> Tween& { return UiTweens::Fade(s.image, 0, 1); },
     [](TweenScene& s) { return s.image.color.a; }},
    {"text fade", [](TweenScene& s) -> Tween& { return UiTweens::Fade(s.text, 0, 1); },
     [](TweenScene& s) { return s.text.color.a; }},
    {"group fade", [](TweenScene& s) -> Tween& { return UiTweens::Fade(s.group, 0, 1); },
     [](TweenScene& s) { return s.group.alpha; }},
    {"image colour", [](TweenScene& s) -> Tween& { return UiTweens::Color(s.image, {0, 1, 1, 1}, 1); },
     [](TweenScene& s) { return s.image.color.r; }},
    {"text colour", [](TweenScene& s) -> Tween& {
       // White first, so that green runs from 1 to 0 and reads 0.5 half way.
       s.text.color = {1, 1, 1, 1};
       return UiTweens::Color(s.text, {0, 0, 0, 1}, 1);
     }, [](TweenScene& s) { return s.text.color.g; }},
    {"fill amount", [](TweenScene& s) -> Tween& { return UiTweens::FillAmount(s.image, 0, 1); },
     [](TweenScene& s) { return s.image.fillAmount; }},
};

TEST(UiTweens, AnimateTheirValueAndDieWithTheirObject) {
  for (const Case& c : kCases) {
    TweenScene s;
    c.start(s).SetEase(Ease::Linear);
    s.rt.StepFrames(30);
    // Thirty frames are half of the one-second tween, so linear easing gives 1 - 0.5 = 0.5.
    EXPECT_NEAR(c.read(s), 0.5f, 1e-3) << c.what;
    EXPECT_EQ(Tweens::Kill(s.o), 1) << c.what << ": the object is the target";
    s.rt.StepFrames(30);
    EXPECT_NEAR(c.read(s), 0.5f, 1e-3) << c.what;
    // Restarted with the default easing; just the end value is checked, so the curve in between
    // does not matter.
    c.start(s);
    s.rt.StepFrames(60);
    EXPECT_FLOAT_EQ(c.read(s), 0.0f) << c.what;
  }
}

TEST(UiTweens, ElementRemovedFromALiveObjectStopsBeingWritten) {
  TweenScene s;
  UiTweens::Fade(s.image, 0, 1);
  s.rt.StepFrames(10);
  s.image.Destroy();  // freed at the end of this frame; the object lives on
  s.rt.StepFrames(30);  // under ASan, a write into the freed image would fail here
  EXPECT_EQ(s.o.GetComponent<Image>(), nullptr);
}

}  // namespace
