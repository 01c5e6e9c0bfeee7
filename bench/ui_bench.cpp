#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_config.h"
#include "engine/core/canvas_space.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"

namespace {
using namespace Engine;

// A game screen's worth of UI: a 10 x 10 board of cells (background, content image, collider), a tray
// of three 9-block shapes, five closed popups and an overlay canvas on top.
struct BoardUi {
  Runtime rt{Bench::GameConfig()};
  EventSystem& events = EventSystem::Install(rt);
  Object& canvas = rt.ActiveScene().CreateObject("Canvas");
  Object& board = canvas.AddChild("Board");
  GridLayout& grid = board.AddComponent<GridLayout>();

  BoardUi() {
    canvas.AddComponent<Canvas>();
    Physics2D::Install(rt);
    board.sizeDelta = {1000, 1000};
    grid.cellSize = {96, 96};
    grid.spacing = {4, 4};
    grid.constraintCount = 10;
    for (int i = 0; i < 100; ++i) {
      Object& cell = board.AddChild("cell" + std::to_string(i));
      cell.AddComponent<Image>();
      cell.AddComponent<BoxCollider2D>();
      cell.AddChild("content").AddComponent<Image>().raycastTarget = false;
    }
    grid.Layout();
    Object& tray = canvas.AddChild("Tray");
    tray.localPosition = {0, -700, 0};
    tray.sizeDelta = {1000, 300};
    for (int s = 0; s < 3; ++s) {
      Object& shape = tray.AddChild("shape" + std::to_string(s));
      shape.localPosition = {static_cast<float>(s - 1) * 330, 0, 0};
      shape.sizeDelta = {300, 300};
      shape.AddComponent<Image>();
      for (int b = 0; b < 9; ++b) shape.AddChild("b").AddComponent<Image>().raycastTarget = false;
    }
    for (int p = 0; p < 5; ++p) {
      Object& popup = rt.ActiveScene().CreateObject("Popup" + std::to_string(p));
      popup.AddComponent<Canvas>().sortingOrder = 10;
      for (int k = 0; k < 20; ++k) popup.AddChild("w").AddComponent<Image>();
      popup.SetActive(false);
    }
    Object& overlay = rt.ActiveScene().CreateObject("Overlay");
    overlay.AddComponent<Canvas>().sortingOrder = 20;
    overlay.AddChild("fx").AddComponent<Image>().raycastTarget = false;
    rt.StepFrames(1);
  }
};

// The hit test of one touch on a board cell.
void BM_RaycastBoardCell(benchmark::State& state) {
  BoardUi ui;
  Vec2 cell = CanvasSpace::CentredToScreen({48, 48});
  for (auto _ : state) benchmark::DoNotOptimize(ui.events.Raycast(cell));
}
BENCHMARK(BM_RaycastBoardCell);

// The physics probe a dragged shape makes for each of its blocks, every frame.
void BM_OverlapPointBoard(benchmark::State& state) {
  BoardUi ui;
  Vec3 point = CanvasSpace::ScreenToWorld(CanvasSpace::CentredToScreen({-250, 150}));
  for (auto _ : state) benchmark::DoNotOptimize(Physics2D::OverlapPoint(point));
}
BENCHMARK(BM_OverlapPointBoard);

// One frame of the board screen while a finger drags: a move report, its hit test and the layout.
void BM_DragFrame(benchmark::State& state) {
  BoardUi ui;
  ui.events.PointerDown(CanvasSpace::CentredToScreen({0, -700}));
  ui.rt.StepFrames(1);
  float x = 0;
  for (auto _ : state) {
    x = x > 400 ? 0 : x + 3;
    ui.events.PointerMove(CanvasSpace::CentredToScreen({x, -700 + x}));
    ui.rt.Step(Time::kFixedStep);
  }
}
BENCHMARK(BM_DragFrame);
}  // namespace
