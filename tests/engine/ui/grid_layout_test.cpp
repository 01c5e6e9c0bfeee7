#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/grid_layout.h"
#include "tests/engine/ui/ui_scene.h"

using namespace Engine;
using UiTest::UiScene;

namespace {
void ExpectRect(const Rect& got, const Rect& want, int cell) {
  EXPECT_FLOAT_EQ(got.x, want.x) << "cell " << cell;
  EXPECT_FLOAT_EQ(got.y, want.y) << "cell " << cell;
  EXPECT_FLOAT_EQ(got.w, want.w) << "cell " << cell;
  EXPECT_FLOAT_EQ(got.h, want.h) << "cell " << cell;
}

// A 400 x 300 grid whose rectangle spans screen x 340..740, y 810..1110; cells 100 x 80, gaps 10 and 20,
// padding 5: the first cell's top-left corner is at (345, 815).
struct GridScene : UiScene {
  Object& grid = Box(MakeCanvas("c"), "grid", {340, 810, 400, 300});
  GridLayout& layout = grid.AddComponent<GridLayout>();
  std::vector<Object*> cells;
  GridScene() {
    layout.cellSize = {100, 80};
    layout.spacing = {10, 20};
    layout.padding = {5, 5};
    for (int i = 0; i < 6; ++i) cells.push_back(&grid.AddChild("cell" + std::to_string(i)));
  }
};

TEST(GridLayout, PlacesActiveChildrenRowByRowFromTheTopLeft) {
  GridScene s;
  s.layout.constraintCount = 3;
  s.cells[2]->SetActive(false);  // skipped: the next cell takes its place
  s.layout.Layout();
  const Rect want[] = {{345, 815, 100, 80}, {455, 815, 100, 80}, {}, {565, 815, 100, 80},
                       {345, 915, 100, 80}, {455, 915, 100, 80}};
  for (int i : {0, 1, 3, 4, 5}) ExpectRect(s.cells[static_cast<std::size_t>(i)]->ScreenRect(), want[i], i);
}

TEST(GridLayout, ColumnCountIsFixedOrWhatFitsTheWidth) {
  struct Case {
    int constraint;
    float width;
    int columns;
  } cases[] = {
      {3, 400, 3},
      {2, 400, 2},
      {0, 400, 3},  // 5 + 3 x 100 + 2 x 10 + 5 = 330 fits, a fourth column (440) does not
      {0, 440, 4},  // exactly 4 columns wide
      {0, 50, 1},   // narrower than one cell still makes one column
  };
  for (const Case& c : cases) {
    GridScene s;
    s.layout.constraintCount = c.constraint;
    s.grid.sizeDelta.x = c.width;
    EXPECT_EQ(s.layout.ColumnCount(), c.columns) << c.constraint << " " << c.width;
    s.rt.StepFrames(1);  // lays out by itself every frame
    Object& wrapped = *s.cells[static_cast<std::size_t>(c.columns)];
    EXPECT_FLOAT_EQ(wrapped.ScreenRect().y, 915) << "first cell of the second row";
    EXPECT_FLOAT_EQ(wrapped.ScreenRect().x, s.cells[0]->ScreenRect().x);
  }
}

}  // namespace
