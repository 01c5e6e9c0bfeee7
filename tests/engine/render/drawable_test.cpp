/*
 * Builds small scenes and checks the command list that Renderer::BuildDrawList returns for
 * drawables that are not widgets. Marker contributes one rectangle through AddDrawCommands, while
 * Layer opens a sort layer through ShapeSubtree. The tests read the list directly, so neither sets
 * up a window or reads pixels.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/draw_context.h"
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

using namespace Engine;

namespace {

// A drawable that is no widget: a plain rectangle of its colour over its object, faded as the subtree is.
class Marker : public Drawable {
 public:
  Color color{1, 0, 0, 1};
  void AddDrawCommands(DrawContext& context) const override {
    DrawCommand c;
    c.transform = context.transform();
    // The rectangle is centred on the local origin, so a 100 by 50 object gives {-50, -25, 100,
    // 50}; its position travels only in the transform.
    c.local = {-context.size().x / 2, -context.size().y / 2, context.size().x, context.size().y};
    c.color = {color.r, color.g, color.b, color.a * context.alpha()};
    context.Add(std::move(c));
  }
};

// Opens a layer of its own sort order, as a canvas does.
class Layer : public Drawable {
 public:
  int order = 0;
  void ShapeSubtree(DrawContext& context) const override { context.OpenLayer(order, false); }
};

TEST(Drawable, ADrawableThatIsNoWidgetDrawsAtItsObjectFadedByTheGroupsAbove) {
  Runtime rt;
  Object& canvas = rt.ActiveScene().CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<CanvasGroup>().alpha = 0.5f;
  Object& o = canvas.AddChild("marker");
  o.localPosition = {10, 20, 0};
  o.sizeDelta = {100, 50};
  o.AddComponent<Marker>();
  // Shares the canvas with the enabled marker, so the single command expected below also shows
  // that a disabled drawable adds nothing.
  Object& off = canvas.AddChild("switched off");
  off.AddComponent<Marker>().SetEnabled(false);
  std::vector<DrawCommand> list = Renderer::BuildDrawList(rt);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].local, (Rect{-50, -25, 100, 50}));
  EXPECT_EQ(list[0].transform.Apply({0, 0}), (Vec2{10, 20}));
  // Marker's own alpha of 1 times the group's 0.5; both are exact in binary, so plain equality
  // holds.
  EXPECT_EQ(list[0].color.a, 0.5f);
}

TEST(Drawable, ADrawableOutsideEveryLayerDrawsNothingAndOneCanOpenALayer) {
  Runtime rt;
  rt.ActiveScene().CreateObject("loose").AddComponent<Marker>();
  Object& top = rt.ActiveScene().CreateObject("top");
  top.AddComponent<Layer>().order = 5;
  // Sits on the same object as the Layer, so this also checks that a layer takes in its own
  // object's drawables.
  top.AddComponent<Marker>().color = {0, 0, 1, 1};
  // Created after "top" yet expected first in the list, so creation order alone cannot pass the
  // test.
  Object& below = rt.ActiveScene().CreateObject("below");
  below.AddComponent<Canvas>().sortingOrder = 1;
  below.AddComponent<Image>().color = {0, 1, 0, 1};
  std::vector<DrawCommand> list = Renderer::BuildDrawList(rt);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].color, (Color{0, 1, 0, 1})) << "the canvas of sort order 1 draws first";
  EXPECT_EQ(list[1].color, (Color{0, 0, 1, 1})) << "then the layer of sort order 5";
}

}  // namespace
