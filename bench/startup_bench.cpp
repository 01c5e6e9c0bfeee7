// Start-up painting: every sprite the game paints by code before its first frame, painted again into
// fresh surfaces and copied onto its place in the atlas, as a whole and by group.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_config.h"
#include "engine/core/runtime.h"
#include "engine/render/builtin_sprites.h"
#include "engine/render/sprite_library.h"
#include "game/board/board_art.h"
#include "game/shapes/block_art.h"
#include "game/shapes/score_art.h"
#include "scenes/kit_art.h"
#include "scenes/logo_art.h"
#include "scenes/scene_art.h"

namespace {
using Engine::SpriteLibrary;

// The sprites of a normal start: the renderer's, the logo (the first frame's only picture), and what the
// loading screen paints behind its bar: the scenes', the board's and blocks', the kit's and its icons.
void RegisterStartupSprites() {
  Engine::BuiltinSprites::Register();
  Scenes::LogoArt::Register();
  Scenes::SceneArt::Register();
  Project::Game::ScoreArt::Register();
  Scenes::KitArt::Register();
  for (int i = 0; i <= static_cast<int>(Scenes::Icon::Back); ++i)
    Scenes::KitArt::IconSprite(static_cast<Scenes::Icon>(i));
}

// Repaints the painted sprites whose names start with prefix ("" for all of them).
void BM_PaintSprites(benchmark::State& state, const std::string& prefix) {
  Engine::Runtime rt{Bench::GameConfig()};  // the sprites live in its store
  RegisterStartupSprites();
  int sprites = 0;
  for (auto _ : state) {
    sprites = SpriteLibrary::Repaint(prefix);
    benchmark::DoNotOptimize(sprites);
  }
  state.counters["sprites"] = sprites;
  state.SetItemsProcessed(state.iterations() * sprites);
}
BENCHMARK_CAPTURE(BM_PaintSprites, all, std::string(""))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintSprites, board_tiles, std::string(Project::Game::BoardArt::kTilePrefix))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintSprites, board_cover_and_chest, std::string("board_cell_"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintSprites, blocks, std::string("block_"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintSprites, builtin_ui, std::string("ui_"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintSprites, scene, std::string("scene_"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintSprites, score, std::string("score_"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintSprites, logo, std::string("logo_"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintSprites, kit, std::string("kit_"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintSprites, kit_icons, std::string("kit_icon_"))->Unit(benchmark::kMillisecond);

}  // namespace
