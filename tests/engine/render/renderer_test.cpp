/*
 * Draws small scenes offscreen and compares single pixels with the expected colours. Tests place
 * images or text under the fixture's canvas; Pixel draws a fresh frame before it reads, while a
 * direct ReadPixel needs a frame drawn earlier. Objects are placed in units from the parent's
 * centre with y up, but pixels count from the top left with y down, so the middle of the 1080 x
 * 1920 canvas is pixel (540, 960).
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/engine/platform/temp_dir.h"
#include "tests/engine/render/render_fixture.h"

using namespace Engine;
using RenderTesting::kBackground;
using RenderTesting::Near;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class RendererTest : public RenderTesting::RenderFixture {};

// The 200 x 200 image covers x 440 to 640 and y 860 to 1060, so the probes at 445 and 435 lie 5
// pixels either side of its left edge. They read directly because saving the screenshot has
// already drawn the frame.
TEST_F(RendererTest, ScreenshotIsFullCanvasWithImageColour) {
  AddImage(*canvas, Color::Hex(0x3d8bfd), {200, 200});
  Testing::TempDir dir;
  ASSERT_TRUE(renderer.SaveScreenshot(dir.File("shot.png")));
  SDL_Surface* png = IMG_Load(dir.File("shot.png").c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1080);
  EXPECT_EQ(png->h, 1920);
  SDL_FreeSurface(png);
  EXPECT_TRUE(Near(renderer.ReadPixel(540, 960), Color::Hex(0x3d8bfd)));
  EXPECT_TRUE(Near(renderer.ReadPixel(445, 865), Color::Hex(0x3d8bfd))) << "inside the top-left corner";
  EXPECT_TRUE(Near(renderer.ReadPixel(435, 960), kBackground)) << "left of the image";
}

// The image's alpha and those of all groups above it multiply: 0.5 in the image and 0.5 in one
// group leave 0.25 red over the black background.
TEST_F(RendererTest, AlphaOfImageAndCanvasGroupsBlendOverTheBackground) {
  struct Case {
    float imageAlpha;
    std::vector<float> groups;  // CanvasGroup alphas from the top down
    float expectedRed;
  };
  const Case cases[] = {
      {1.0f, {0.5f}, 0.5f},
      {0.5f, {}, 0.5f},
      {0.5f, {0.5f}, 0.25f},
      {1.0f, {0.5f, 0.5f}, 0.25f},
      {1.0f, {0.0f}, 0.0f},
  };
  for (const Case& c : cases) {
    Object& holder = canvas->AddChild("holder");
    Object* parent = &holder;
    // Each group goes on the current parent and a new child becomes the next parent, so the groups
    // are nested and the image ends up below all of them.
    for (float a : c.groups) {
      parent->AddComponent<CanvasGroup>().alpha = a;
      parent = &parent->AddChild("group");
    }
    AddImage(*parent, {1, 0, 0, c.imageAlpha}, {100, 100});
    EXPECT_TRUE(Near(Pixel(540, 960), {c.expectedRed, 0, 0, 1})) << "image alpha " << c.imageAlpha << ", "
                                                                 << c.groups.size() << " groups";
    // Each case draws at the same spot, so a holder left behind would show through the next one.
    holder.Destroy();
  }
}

// Red spans x 440 to 640 and blue x 540 to 640, so 560 lies in both and 460 only in red.
TEST_F(RendererTest, LaterSiblingCoversEarlierOne) {
  AddImage(*canvas, kRed, {200, 200});
  AddImage(*canvas, kBlue, {100, 100}, {50, 0});
  EXPECT_TRUE(Near(Pixel(560, 960), kBlue)) << "overlap";
  EXPECT_TRUE(Near(Pixel(460, 960), kRed)) << "only the first";
}

TEST_F(RendererTest, HigherSortingOrderCanvasCoversWhateverTheTreeOrder) {
  Object& top = NewCanvas("Top", 5);
  AddImage(top, kBlue, {100, 100});
  AddImage(*canvas, kRed, {200, 200});  // comes later in the tree, but its canvas sorts lower
  EXPECT_TRUE(Near(Pixel(540, 960), kBlue));
  // Below the fixture canvas's order of 0, which also shows that a changed order takes effect in
  // the next frame.
  top.GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_TRUE(Near(Pixel(540, 960), kRed));
}

// The orders are 0 for the parent canvas, 1 for "Other" and 3 for the nested one. Blue is on top
// only while the nested canvas uses its own 3.
TEST_F(RendererTest, NestedCanvasOverridingSortingDrawsByItsOwnOrder) {
  Object& nested = canvas->AddChild("Nested");
  Canvas& c = nested.AddComponent<Canvas>();
  c.overrideSorting = true;
  c.sortingOrder = 3;
  AddImage(nested, kBlue, {100, 100});
  Object& other = NewCanvas("Other", 1);
  AddImage(other, kRed, {200, 200});
  EXPECT_TRUE(Near(Pixel(540, 960), kBlue));
  c.overrideSorting = false;  // now drawn with its parent canvas, below "Other"
  EXPECT_TRUE(Near(Pixel(540, 960), kRed));
}

// The image spans x 340 to 740 and half of it ends at 540, so the probes at 535 and 545 sit close
// to the cut on both sides.
TEST_F(RendererTest, HorizontalFillHalfColoursTheLeftHalfOnly) {
  Image& img = AddImage(*canvas, kRed, {400, 100});
  img.sprite = SpriteLibrary::Find("ui_white");
  img.fillMethod = FillMethod::Horizontal;
  img.fillAmount = 0.5f;
  EXPECT_TRUE(Near(Pixel(345, 960), kRed));
  EXPECT_TRUE(Near(Pixel(535, 960), kRed));
  EXPECT_TRUE(Near(Pixel(545, 960), kBackground));
  EXPECT_TRUE(Near(Pixel(735, 960), kBackground));
  img.fillOrigin = 1;
  EXPECT_TRUE(Near(Pixel(345, 960), kBackground));
  EXPECT_TRUE(Near(Pixel(735, 960), kRed));
}

// The fill takes 0.05 x 8 = 0.4 of a sprite pixel. Rounding that to whole pixels would give an
// empty source and draw nothing, though the strip is 20 pixels wide on screen.
TEST_F(RendererTest, ThinLinearFillOfAStretchedSpriteStillShowsAtItsOrigin) {
  // 5 % of a 400 x 400 area is 20 px on screen but less than half a pixel of the 8 px sprite.
  struct Case {
    FillMethod method;
    int origin;
    int x, y;  // a canvas pixel inside the 20 px strip
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 350, 960},
      {FillMethod::Horizontal, 1, 730, 960},
      {FillMethod::Vertical, 0, 540, 1150},
      {FillMethod::Vertical, 1, 540, 770},
  };
  Image& img = AddImage(*canvas, kRed, {400, 400});
  img.sprite = SpriteLibrary::Find("ui_white");
  img.fillAmount = 0.05f;
  for (const Case& c : cases) {
    img.fillMethod = c.method;
    img.fillOrigin = c.origin;
    EXPECT_TRUE(Near(Pixel(c.x, c.y), kRed)) << "method " << static_cast<int>(c.method) << ", origin " << c.origin;
    EXPECT_TRUE(Near(Pixel(540, 960), kBackground)) << "the rest stays empty";
  }
}

// Clockwise from the bottom passes the left side first, so half a turn covers x 440 to 540.
// Turning the direction round swaps the halves.
TEST_F(RendererTest, RadialFillHalfFromTheBottomClockwiseCoversTheLeftHalf) {
  Image& img = AddImage(*canvas, kRed, {200, 200});
  img.fillMethod = FillMethod::Radial360;
  img.fillAmount = 0.5f;
  EXPECT_TRUE(Near(Pixel(460, 960), kRed));
  EXPECT_TRUE(Near(Pixel(620, 960), kBackground));
  img.fillClockwise = false;
  EXPECT_TRUE(Near(Pixel(460, 960), kBackground));
  EXPECT_TRUE(Near(Pixel(620, 960), kRed));
}

// The panel's top left corner is at (240, 810), so the last probe is one pixel inside it, where
// only a rounded corner leaves the background visible.
TEST_F(RendererTest, NineSlicePanelKeepsRoundCornersWhenStretched) {
  Image& img = AddImage(*canvas, {1, 1, 1, 1}, {600, 300});
  img.sprite = SpriteLibrary::Find("ui_panel");
  ASSERT_NE(img.sprite, nullptr);
  ASSERT_GT(img.sprite->border, 0);
  EXPECT_TRUE(Near(Pixel(540, 960), Color::Hex(0x2b3160))) << "centre";
  EXPECT_TRUE(Near(Pixel(245, 960), Color::Hex(0x2b3160))) << "left edge, middle";
  EXPECT_TRUE(Near(Pixel(241, 811), kBackground)) << "the corner is cut round, not stretched";
}

// Turned, the image covers x 520 to 560 and y 760 to 1160. Without the turn both probes would give
// the opposite result.
TEST_F(RendererTest, RotatedImageCoversItsTurnedArea) {
  Image& img = AddImage(*canvas, kRed, {400, 40});
  img.object().localEulerAngles.z = 90;  // now 40 wide and 400 tall
  EXPECT_TRUE(Near(Pixel(540, 800), kRed));
  EXPECT_TRUE(Near(Pixel(700, 960), kBackground));
}

TEST_F(RendererTest, TextDrawsInsideItsRectOnly) {
  Object& o = canvas->AddChild("label");
  o.sizeDelta = {600, 120};
  Text& t = o.AddComponent<Text>();
  t.text = "Score 1234";
  t.fontSize = 64;
  t.color = {1, 1, 1, 1};
  renderer.RenderFrame();
  int inside = 0, outside = 0;
  // The label's rectangle is x 240 to 840 and y 900 to 1020. The scan reaches 40 pixels past it
  // sideways and 20 above and below, and takes every second pixel to save reads.
  for (int y = 880; y < 1040; y += 2)
    for (int x = 200; x < 880; x += 2) {
      bool lit = !Near(renderer.ReadPixel(x, y), kBackground);
      bool inRect = x >= 240 && x < 840 && y >= 900 && y < 1020;
      (inRect ? inside : outside) += lit;
    }
  // Without this minimum, a text that drew nothing would pass the check below.
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
}

// The label spans y 760 to 1160. Text centred in it would sit around y 960 and light the second
// area, which has to stay dark.
TEST_F(RendererTest, UpperLeftTextSitsInTheUpperLeftCorner) {
  Object& o = canvas->AddChild("label");
  o.sizeDelta = {600, 400};
  Text& t = o.AddComponent<Text>();
  t.text = "Hi";
  t.fontSize = 60;
  t.alignment = TextAnchor::UpperLeft;
  renderer.RenderFrame();
  // Reads the frame already drawn and stops at the first pixel that differs from the background.
  auto litIn = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (!Near(renderer.ReadPixel(x, y), kBackground)) return true;
    return false;
  };
  EXPECT_TRUE(litIn(240, 760, 400, 840));
  EXPECT_FALSE(litIn(240, 900, 840, 1160));
}

}  // namespace
