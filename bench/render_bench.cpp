#include <benchmark/benchmark.h>

#include <cstdlib>

#include <string>

#include "bench/bench_config.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {
using namespace Engine;

Image& AddImage(Object& parent, const std::string& name, Vec2 size, Vec2 at, const Sprite* sprite) {
  Object& o = parent.AddChild(name);
  o.sizeDelta = size;
  o.localPosition = {at.x, at.y, 0};
  Image& img = o.AddComponent<Image>();
  img.sprite = sprite;
  return img;
}

void AddLabel(Object& parent, const std::string& text, Vec2 at, int size) {
  Object& o = parent.AddChild("label");
  o.sizeDelta = {600, 100};
  o.localPosition = {at.x, at.y, 0};
  Text& t = o.AddComponent<Text>();
  t.text = text;
  t.fontSize = size;
}

// A play screen: a 10 x 10 board whose cells hold a background, a block and a highlight, a tray of
// three 5 x 5 shapes, a top bar and labels, over the 100 tiles of the board picture. About 600 objects.
Object& BuildPlayScreen(Runtime& rt) {
  const Sprite* tile = SpriteLibrary::AddPainted("bench_tile", 96, 96, nullptr);
  const Sprite* panel = SpriteLibrary::Find("ui_panel");
  Object& canvas = rt.ActiveScene().CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  AddImage(canvas, "background", {}, {}, nullptr);
  Object& board = AddImage(canvas, "board", {1000, 1000}, {0, 100}, panel).object();
  Object& picture = board.AddChild("picture");
  for (int i = 0; i < 100; ++i)
    AddImage(picture, "tile", {98, 98}, {-441.0f + (i % 10) * 98, 441.0f - (i / 10) * 98}, tile).color.a = 0.3f;
  for (int row = 0; row < 10; ++row) {
    Object& r = board.AddChild("row" + std::to_string(row));
    r.sizeDelta = {1000, 98};
    r.localPosition = {0, 441.0f - row * 98, 0};
    for (int col = 0; col < 10; ++col) {
      Object& cell = r.AddChild("cell" + std::to_string(col));
      cell.sizeDelta = {92, 92};
      cell.localPosition = {-441.0f + col * 98, 0, 0};
      AddImage(cell, "bg", {}, {}, tile);
      AddImage(cell, "block", {}, {}, tile).color.a = (row + col) % 3 == 0 ? 1.0f : 0.0f;
      AddImage(cell, "highlight", {}, {}, tile).object().SetActive(row == 4);
    }
  }
  Object& tray = canvas.AddChild("tray");
  tray.sizeDelta = {1080, 300};
  tray.localPosition = {0, -700, 0};
  for (int slot = 0; slot < 3; ++slot) {
    Object& s = tray.AddChild("slot" + std::to_string(slot));
    s.sizeDelta = {300, 300};
    s.localPosition = {-340.0f + slot * 340, 0, 0};
    s.localScale = {0.6f, 0.6f, 1};
    for (int i = 0; i < 25; ++i) AddImage(s, "b", {92, 92}, {-196.0f + (i % 5) * 98, 196.0f - (i / 5) * 98}, tile);
  }
  Object& top = canvas.AddChild("top");
  top.sizeDelta = {1080, 200};
  top.localPosition = {0, 860, 0};
  top.AddComponent<CanvasGroup>();
  for (int i = 0; i < 4; ++i) AddImage(top, "button", {120, 120}, {-400.0f + i * 260, 0}, SpriteLibrary::Find("ui_circle"));
  AddLabel(canvas, "12345", {0, 700}, 96);
  AddLabel(canvas, "Best 67890", {0, 620}, 40);
  for (int i = 0; i < 6; ++i) AddLabel(top, "x" + std::to_string(i), {-400.0f + i * 160, -80}, 32);
  return canvas;
}

int CountObjects(const Object& o) {
  int n = 1;
  for (std::size_t i = 0; i < o.ChildCount(); ++i) n += CountObjects(*o.Child(i));
  return n;
}

// Building the draw list of the play screen, reusing the builder's buffers as the renderer does.
void BM_BuildDrawList(benchmark::State& state) {
  Runtime rt{Bench::GameConfig()};
  Renderer renderer;
  renderer.Init(RenderMode::Offscreen);
  Object& screen = BuildPlayScreen(rt);
  DrawListBuilder builder;
  std::size_t commands = 0;
  for (auto _ : state) {
    commands = builder.Build(rt).size();
    benchmark::DoNotOptimize(commands);
  }
  state.counters["objects"] = CountObjects(screen);
  state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_BuildDrawList);

// The same through Renderer::BuildDrawList, which returns a fresh list each time.
void BM_BuildDrawListFresh(benchmark::State& state) {
  Runtime rt{Bench::GameConfig()};
  Renderer renderer;
  renderer.Init(RenderMode::Offscreen);
  BuildPlayScreen(rt);
  for (auto _ : state) benchmark::DoNotOptimize(Renderer::BuildDrawList(rt).size());
}
BENCHMARK(BM_BuildDrawListFresh);

// A whole offscreen frame of the play screen: building and software drawing at 1080 x 1920.
void BM_OffscreenFrame(benchmark::State& state) {
  Runtime rt{Bench::GameConfig()};
  Renderer renderer;
  renderer.Init(RenderMode::Offscreen);
  BuildPlayScreen(rt);
  for (auto _ : state) renderer.RenderFrame();
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond);

// A still frame of the play screen in a window: what an idle screen pays each time it wakes to poll,
// the draw list built and found equal to the one shown, nothing drawn (dummy video driver).
void BM_UnchangedWindowFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  Runtime rt;
  Renderer renderer;
  if (!renderer.Init(RenderMode::Window)) {
    state.SkipWithError("no window on the dummy video driver");
    return;
  }
  BuildPlayScreen(rt);
  renderer.PresentIfChanged();
  for (auto _ : state) benchmark::DoNotOptimize(renderer.PresentIfChanged());
  state.counters["presents"] = static_cast<double>(renderer.PresentCount());
}
BENCHMARK(BM_UnchangedWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
