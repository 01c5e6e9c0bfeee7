/*
 * Builds small object trees under one canvas and checks the draw commands that
 * Renderer::BuildDrawList makes from them, without initialising a renderer or reading pixels.
 * Tests add objects, mostly through Child, change their components and call List, which builds a
 * new list from the state at that moment. Commands come in drawing order, so a test picks the one
 * it wants by index.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/draw_command.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace Engine;

namespace {

class DrawListTest : public ::testing::Test {
 protected:
  // Gives each child a 100 x 50 area and an opaque white image unless a colour is passed. The
  // geometry tests count on that size: the area runs from (-50, -25) to (50, 25) around its
  // centre.
  Object& Child(const std::string& name, Color c = {1, 1, 1, 1}) {
    Object& o = canvas.AddChild(name);
    o.sizeDelta = {100, 50};
    o.AddComponent<Image>().color = c;
    return o;
  }
  std::vector<DrawCommand> List() { return Renderer::BuildDrawList(rt); }
  Runtime rt;
  // The initialiser uses rt, so rt has to stay declared above this member.
  Object& canvas = [this]() -> Object& {
    Object& o = rt.ActiveScene().CreateObject("Canvas");
    o.AddComponent<Canvas>();
    return o;
  }();
};

// Only "shown" and "ungrouped" survive, in that order, which is why the list has two entries and
// index 1 is the one with the disabled group.
TEST_F(DrawListTest, LeavesOutWhatCannotBeSeen) {
  Child("shown");
  Child("inactive").SetActive(false);
  Child("disabled").GetComponent<Image>()->SetEnabled(false);
  Child("transparent", {1, 1, 1, 0});
  Child("destroyed").Destroy();
  Child("faded").AddComponent<CanvasGroup>().alpha = 0;
  Child("ungrouped").AddComponent<CanvasGroup>().SetEnabled(false);  // a disabled group fades nothing
  Object& loose = rt.ActiveScene().CreateObject("no canvas");
  loose.AddComponent<Image>();
  Object& emptyText = canvas.AddChild("empty text");
  emptyText.AddComponent<Text>();
  auto list = List();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].color.a, 1.0f) << "the disabled group";
}

// The parent is moved, scaled and turned so that a mistake in how the transforms are combined
// shows up. The scale belongs in the command's transform and not in its local rectangle: the
// height stays 10 although the parent doubles it.
TEST_F(DrawListTest, TransformAndSizeMatchTheObjectTree) {
  Object& parent = Child("parent");
  parent.localPosition = {100, -50, 0};
  parent.localScale = {2, 2, 1};
  parent.localEulerAngles.z = 30;
  Object& child = parent.AddChild("child");
  child.localPosition = {10, 20, 0};
  child.sizeDelta = {0, 10};  // parent's width
  child.AddComponent<Image>();
  auto list = List();
  ASSERT_EQ(list.size(), 2u);
  Affine2 want = child.CanvasTransform(), got = list[1].transform;
  for (auto [a, b] : {std::pair{want.a, got.a}, {want.b, got.b}, {want.c, got.c}, {want.d, got.d}, {want.tx, got.tx}, {want.ty, got.ty}})
    EXPECT_NEAR(a, b, 1e-4f);
  EXPECT_EQ(list[1].local.w, child.Size().x);
  EXPECT_EQ(list[1].local.h, 10);
}

// A fill of 0.25 keeps 25 of 100 units and 10 of the sprite's 40 columns, so the picture is cut
// and not squeezed. Origin 1 starts at the far end: 50 - 25 = 25 locally and 40 - 10 = 30 in the
// sprite. Local y points up while sprite rows count down, so the bottom quarter is local y -25 but
// source row 15.
TEST_F(DrawListTest, FillsCutAreaAndPictureTogether) {
  const Sprite* white = SpriteLibrary::AddPainted("draw_list_fill", 40, 20, nullptr);
  struct Case {
    FillMethod method;
    int origin;
    Rect local;   // expected, for a 100 x 50 area and fill 0.25
    Rect source;  // expected, relative to the sprite's place on its page
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, {-50, -25, 25, 50}, {0, 0, 10, 20}},
      {FillMethod::Horizontal, 1, {25, -25, 25, 50}, {30, 0, 10, 20}},
      {FillMethod::Vertical, 0, {-50, -25, 100, 12.5f}, {0, 15, 40, 5}},
      {FillMethod::Vertical, 1, {-50, 12.5f, 100, 12.5f}, {0, 0, 40, 5}},
  };
  Image& img = *Child("filled").GetComponent<Image>();
  img.sprite = white;
  img.fillAmount = 0.25f;
  for (const Case& c : cases) {
    img.fillMethod = c.method;
    img.fillOrigin = c.origin;
    auto list = List();
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& d = list[0];
    EXPECT_EQ(d.kind, DrawKind::Quad);
    EXPECT_FLOAT_EQ(d.local.x, c.local.x);
    EXPECT_FLOAT_EQ(d.local.y, c.local.y);
    EXPECT_FLOAT_EQ(d.local.w, c.local.w);
    EXPECT_FLOAT_EQ(d.local.h, c.local.h);
    // The source rectangle is in page coordinates, and packing decides where the sprite lies, so
    // its own corner is subtracted first.
    EXPECT_FLOAT_EQ(d.source.x - white->source.x, c.source.x);
    EXPECT_FLOAT_EQ(d.source.y - white->source.y, c.source.y);
    EXPECT_FLOAT_EQ(d.source.w, c.source.w);
    EXPECT_FLOAT_EQ(d.source.h, c.source.h);
  }
  // An empty fill gives no command at all, not one with zero width.
  img.fillAmount = 0;
  EXPECT_TRUE(List().empty());
}

// A border alone selects nine-slice. A partial radial fill wins over the border, and a radial fill
// of 1 is drawn as a plain quad.
TEST_F(DrawListTest, KindFollowsSpriteBorderAndFill) {
  const Sprite* panel = SpriteLibrary::AddPainted("draw_list_panel", 32, 32, nullptr);
  SpriteLibrary::SetBorder("draw_list_panel", 8);
  Image& img = *Child("panel").GetComponent<Image>();
  img.sprite = panel;
  EXPECT_EQ(List()[0].kind, DrawKind::NineSlice);
  img.fillMethod = FillMethod::Radial360;
  img.fillAmount = 0.3f;
  EXPECT_EQ(List()[0].kind, DrawKind::Radial);
  img.fillAmount = 1;
  EXPECT_EQ(List()[0].kind, DrawKind::Quad);
}

// The 10 x 10 sprite can grow 10 times in width but only 5 times in height, so it becomes 50 x 50
// and is centred, starting at x -25.
TEST_F(DrawListTest, PreserveAspectFitsTheSpriteInsideTheArea) {
  Image& img = *Child("icon").GetComponent<Image>();  // 100 x 50
  img.sprite = SpriteLibrary::AddPainted("draw_list_square", 10, 10, nullptr);
  img.preserveAspect = true;
  Rect r = List()[0].local;
  EXPECT_FLOAT_EQ(r.w, 50);
  EXPECT_FLOAT_EQ(r.h, 50);
  EXPECT_FLOAT_EQ(r.x, -25);
}

// The object carries both an Image and a Text, so the list holds two commands with the text
// second. The group's 0.5 multiplies the text's own alpha.
TEST_F(DrawListTest, TextCarriesItsSettingsAndGroupAlpha) {
  Object& o = Child("label");
  o.AddComponent<CanvasGroup>().alpha = 0.5f;
  Text& t = o.AddComponent<Text>();
  t.text = "Best";
  t.bold = true;
  t.fontSize = 30;
  t.alignment = TextAnchor::LowerRight;
  auto list = List();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].kind, DrawKind::Text);
  EXPECT_EQ(list[1].text, "Best");
  EXPECT_TRUE(list[1].bold);
  EXPECT_EQ(list[1].fontSize, 30);
  EXPECT_EQ(list[1].alignment, TextAnchor::LowerRight);
  EXPECT_FLOAT_EQ(list[1].color.a, 0.5f);
}

// Neither canvas sets a sorting order, so only the scene decides. Green against the white first
// image tells which command came last.
TEST_F(DrawListTest, KeptAcrossLoadsSceneDrawsAfterTheActiveSceneAtEqualOrder) {
  Child("active");
  Object& kept = rt.ActiveScene().CreateObject("Kept");
  kept.AddComponent<Canvas>();
  kept.AddComponent<Image>().color = {0, 1, 0, 1};
  kept.DontDestroyOnLoad();
  auto list = List();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].color.g, 1.0f);
  EXPECT_EQ(list[1].color.r, 0.0f);
}

}  // namespace
