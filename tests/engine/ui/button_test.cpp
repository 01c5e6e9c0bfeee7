/*
 * Checks when a button counts as clicked and how it tints its graphic. A test presses and releases
 * through the scene's event system and steps frames, after which the tint shows in the image's
 * colour. Whether the button is interactable depends on its own flag together with the canvas
 * groups above it, and that governs both clicks and tint.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_scene.h"

using namespace Engine;
using UiTest::UiScene;

namespace {
// Spans x 100 to 300 and y 100 to 180, with kInside at its centre.
constexpr Rect kButtonRect{100, 100, 200, 80};
constexpr Vec2 kInside{200, 140};

// A button inside a group, inside a canvas.
struct ButtonScene : UiScene {
  // The order of these members matters: they are initialised from top to bottom, and the later
  // ones are built on the earlier ones.
  Object& canvas = MakeCanvas("c");
  Object& groupObject = canvas.AddChild("group");
  CanvasGroup& group = groupObject.AddComponent<CanvasGroup>();
  Object& object = Box(groupObject, "button", kButtonRect);
  Button& button = object.AddComponent<Button>();
  Image& image = *object.GetComponent<Image>();
  int clicks = 0;
  ButtonScene() { button.AddListener([this] { ++clicks; }); }
};

TEST(Button, ClicksOnlyWhenItAndEveryGroupAboveAreInteractable) {
  struct Case {
    bool button, group, outerGroup;
    int clicks;
  } cases[] = {
      {true, true, true, 1},
      {false, true, true, 0},
      {true, false, true, 0},
      {true, true, false, 0},
  };
  for (const Case& c : cases) {
    ButtonScene s;
    s.canvas.AddComponent<CanvasGroup>().interactable = c.outerGroup;
    s.button.interactable = c.button;
    s.group.interactable = c.group;
    s.Gesture({kInside});
    EXPECT_EQ(s.clicks, c.clicks) << c.button << c.group << c.outerGroup;
    EXPECT_EQ(s.button.IsInteractable(), c.clicks == 1);
  }
}

TEST(Button, SwitchedOffGroupDoesNotStopClicks) {
  ButtonScene s;
  s.group.SetEnabled(false);  // a switched-off group counts for nothing
  s.group.interactable = false;
  s.Gesture({kInside});
  EXPECT_EQ(s.clicks, 1);
}

TEST(Button, DragIsNoClickAndListenersCanBeRemoved) {
  ButtonScene s;
  // A move of 30 units is past the drag threshold, so there is no click although the release at x
  // 230 is still on the button.
  s.Gesture({kInside, {kInside.x + 30, kInside.y}});
  EXPECT_EQ(s.clicks, 0);
  s.button.RemoveAllListeners();
  s.Gesture({kInside});
  EXPECT_EQ(s.clicks, 0);
}

TEST(Button, TintMultipliesTheGraphicsOwnColour) {
  ButtonScene s;
  const Color gold = Color::Hex(0xf5c542);
  s.image.color = gold;
  s.rt.StepFrames(1);
  EXPECT_EQ(s.image.color, gold);

  s.events.PointerDown(kInside);
  s.rt.StepFrames(1);
  // The pressed tint is 0.8 of the base: red 0xf5 is about 0.961, so it drops to about 0.769.
  EXPECT_NEAR(s.image.color.r, gold.r * 0.8f, 1e-6);
  EXPECT_NEAR(s.image.color.b, gold.b * 0.8f, 1e-6);
  s.events.PointerUp(kInside);
  s.rt.StepFrames(1);
  // Exact equality: the release has to give back the base colour itself, with no rounding left
  // over from the tint.
  EXPECT_EQ(s.image.color, gold);

  s.group.interactable = false;
  s.rt.StepFrames(1);
  EXPECT_NEAR(s.image.color.a, 0.6f, 1e-6);
  const Color red = Color::Hex(0xe0445a);
  s.image.color = red;  // the game recolours it while disabled: that is the new base
  s.group.interactable = true;
  s.rt.StepFrames(1);
  EXPECT_EQ(s.image.color, red);
}

TEST(Button, TintsItsTargetGraphicInsteadOfItsOwnImage) {
  ButtonScene s;
  Object& icon = s.Box(s.object, "icon", {150, 110, 20, 20});
  Image& iconImage = *icon.GetComponent<Image>();
  s.button.targetGraphic = &iconImage;
  s.events.PointerDown({160, 120});
  s.rt.StepFrames(1);
  EXPECT_NEAR(iconImage.color.g, 0.8f, 1e-6);
  EXPECT_EQ(s.image.color, (Color{1, 1, 1, 1}));
  icon.Destroy();  // the target going away leaves the button working
  s.events.PointerUp({160, 120});
  s.rt.StepFrames(1);
  // The release point (160, 120) still lies on the button, so the click counts even with the icon
  // gone.
  EXPECT_EQ(s.clicks, 1);
}

}  // namespace
