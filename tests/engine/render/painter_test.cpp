/*
 * Paints shapes on a small surface in memory and reads single pixels back to check coverage,
 * blending and soft edges. A separate test checks how Letterbox places the canvas in a window and
 * converts points both ways.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/letterbox.h"
#include "engine/render/painter.h"

using namespace Engine;

namespace {

struct Argb {
  int a, r, g, b;
};

// The pitch is in bytes, so the row is found on a byte pointer before the cast to 32-bit pixels.
// The shifts hold only for the ARGB8888 format that SetUp asks for.
Argb At(SDL_Surface* s, int x, int y) {
  Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
}

class PainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 60, 32, SDL_PIXELFORMAT_ARGB8888);
    // Starting fully transparent lets an alpha of 0 mean that nothing was painted there.
    SDL_FillRect(surface, nullptr, 0);
  }
  void TearDown() override { SDL_FreeSurface(surface); }
  SDL_Surface* surface = nullptr;
};

TEST_F(PainterTest, RoundedRectHasRoundCornersSoftEdgesAndAGradient) {
  Painter(surface).FillRoundedRect({0, 0, 100, 60}, 16, Color::Hex(0xff0000), Color::Hex(0x0000ff));
  EXPECT_EQ(At(surface, 0, 0).a, 0) << "outside the corner arc";
  EXPECT_EQ(At(surface, 50, 30).a, 255);
  // The arc's centre is (16, 16), and the middle of this pixel is about 15.6 from it, so the
  // radius of 16 covers it only partly.
  int edge = At(surface, 4, 5).a;  // on the arc
  EXPECT_GT(edge, 0);
  EXPECT_LT(edge, 255);
  EXPECT_GT(At(surface, 50, 1).r, 240);
  EXPECT_GT(At(surface, 50, 58).b, 240);
}

// Half-transparent red over opaque blue gives about 128 red and 127 blue, while alpha stays full.
// The tolerance of 1 allows for rounding.
TEST_F(PainterTest, LayersBlendOverEachOther) {
  Painter p(surface);
  p.FillRoundedRect(p.Bounds(), 0, {0, 0, 1, 1});
  p.FillCircle({50, 30}, 20, {1, 0, 0, 0.5f});
  Argb mid = At(surface, 50, 30);
  EXPECT_EQ(mid.a, 255);
  EXPECT_NEAR(mid.r, 128, 1);
  EXPECT_NEAR(mid.b, 127, 1);
  EXPECT_EQ(At(surface, 5, 5).r, 0) << "outside the circle";
}

TEST_F(PainterTest, StrokeLeavesTheMiddleAndShadowFadesOut) {
  Painter p(surface);
  p.StrokeRoundedRect({10, 10, 80, 40}, 8, 3, {1, 1, 1, 1});
  EXPECT_EQ(At(surface, 50, 11).a, 255);
  EXPECT_EQ(At(surface, 50, 30).a, 0);
  // The shadow's shape ends at y 40 and its blur reaches 6 further, so rows 41 and 44 fade and row
  // 46 is already clear.
  p.Shadow({30, 20, 40, 20}, 4, 6, {0, 0, 0, 1});
  EXPECT_GT(At(surface, 50, 30).a, 250);
  int near = At(surface, 50, 41).a, far = At(surface, 50, 44).a;
  EXPECT_GT(near, far);
  EXPECT_GT(far, 0);
  EXPECT_EQ(At(surface, 50, 46).a, 0) << "past the blur";
}

// The line is 4 wide around y 10 and so covers y 8 to 12. At y 25 the triangle's left side is near
// x 43, which leaves (15, 25) outside it.
TEST_F(PainterTest, LineAndPolygonCoverTheirShapes) {
  Painter p(surface);
  p.Line({10, 10}, {90, 10}, 4, {1, 1, 1, 1});
  EXPECT_EQ(At(surface, 50, 10).a, 255);
  EXPECT_EQ(At(surface, 50, 15).a, 0);
  p.FillPolygon({{10, 50}, {50, 20}, {90, 50}}, {1, 1, 1, 1});
  EXPECT_EQ(At(surface, 50, 45).a, 255);
  EXPECT_EQ(At(surface, 15, 25).a, 0);
}

// The smaller of the two ratios to the 1080 x 1920 canvas wins. For 1000 x 960 that is 0.5, so the
// canvas takes 540 pixels of width and each bar gets (1000 - 540) / 2 = 230.
TEST(Letterbox, FitsTheCanvasWholeAndCentredAndMapsBothWays) {
  struct Case {
    int w, h;
    float scale, areaX, areaY;
  };
  const Case cases[] = {
      {1080, 1920, 1.0f, 0, 0},
      {540, 960, 0.5f, 0, 0},
      {1000, 960, 0.5f, 230, 0},  // wide window: bars left and right
      {540, 1200, 0.5f, 0, 120},  // tall window: bars above and below
  };
  for (const Case& c : cases) {
    Letterbox box = Letterbox::Fit(c.w, c.h);
    EXPECT_FLOAT_EQ(box.scale(), c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(box.Area().x, c.areaX);
    EXPECT_FLOAT_EQ(box.Area().y, c.areaY);
    Vec2 back = box.ToCanvas(box.ToPixels({300, 700}));
    EXPECT_NEAR(back.x, 300, 1e-3);
    EXPECT_NEAR(back.y, 700, 1e-3);
  }
  EXPECT_LT(Letterbox::Fit(1000, 960).ToCanvas({100, 10}).x, 0) << "a click on the bar lands off the canvas";
}

}  // namespace
