/*
 * Checks how a screen size is reduced to an aspect ratio, how that ratio picks a row of block
 * sizes, and what cells look like when the table gives nothing usable. The tests replace
 * screenSize with a lambda and call CheckDeviceSize, which stores the ratio in aspectRatio for
 * SizeFor to look up. Table text enters through LoadTable or LoadDeviceSizes, and a rejected text
 * must leave the rows loaded earlier in place.
 */
#include "game/board/resolution_size_block.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/grid_layout.h"
#include "game/board/block.h"
#include "game/board/cell_template.h"

namespace Project::Game {
namespace {

TEST(ResolutionSizeBlock, GreatestCommonDivisorByRemainders) {
  // For 1080 and 1920 the remainders run 1080, 840, 240, 120, 0, so the last non-zero one, 120, is
  // the divisor. A zero second number gives back the first.
  const struct {
    std::int32_t a, b, gcd;
  } cases[] = {{1080, 1920, 120}, {1080, 2340, 180}, {1920, 1080, 120}, {7, 13, 1}, {12, 0, 12}};
  for (const auto& c : cases) EXPECT_EQ(ResolutionSizeBlock::GreatesCommonDivisor(c.a, c.b), c.gcd) << c.a << "," << c.b;
}

TEST(ResolutionSizeBlock, TheScreensReducedRatioPicksItsRowOfTheShippedTable) {
  Engine::Runtime rt;
  auto& sizes = rt.ActiveScene().CreateObject("Board").AddComponent<ResolutionSizeBlock>();  // loads the table
  ASSERT_EQ(sizes.resolutionSizes.size(), 6u);
  // The ratio is the screen divided by its greatest common divisor: 1080x2340 over 180 is 6:13.
  // 1000x1001 has divisor 1 and stays as it is.
  const struct {
    Engine::Vec2 screen;
    Engine::Vec2 ratio;
    Engine::Vec2 background;
  } cases[] = {
      {{1080, 1920}, {9, 16}, {96, 96}}, {{1080, 2340}, {6, 13}, {96, 96}}, {{1080, 2160}, {1, 2}, {96, 96}},
      {{1080, 2400}, {9, 20}, {96, 96}}, {{1536, 2048}, {3, 4}, {84, 84}},  {{1280, 1920}, {2, 3}, {90, 90}},
      {{1000, 1001}, {1000, 1001}, {96, 96}},  // no row: the default
  };
  for (const auto& c : cases) {
    sizes.screenSize = [&] { return c.screen; };
    // An empty template is enough here, as the call still updates aspectRatio.
    sizes.CheckDeviceSize({});
    EXPECT_EQ(sizes.aspectRatio, c.ratio) << c.screen.x << "x" << c.screen.y;
    EXPECT_EQ(sizes.SizeFor(sizes.aspectRatio).sizeBlock_BG, c.background) << c.screen.x << "x" << c.screen.y;
  }
  // Addresses are compared because the 9:16 row and the default both hold 96 by 96, so equal
  // values would not tell them apart.
  EXPECT_EQ(&sizes.SizeFor({9, 16}), &sizes.resolutionSizes[0]);
  EXPECT_EQ(&sizes.SizeFor({5, 5}), &sizes.defaultSize);
}

TEST(ResolutionSizeBlock, AnUnreadableTableIsLoggedAndChangesNothing) {
  Engine::Runtime rt;
  auto& sizes = rt.ActiveScene().CreateObject("Board").AddComponent<ResolutionSizeBlock>();
  const auto before = sizes.resolutionSizes.size();
  Engine::Log::Clear();
  // In turn: broken JSON, a default without its sizes, and a size with one number where two are
  // needed.
  for (const char* text : {"{", R"({"default": {}, "sizes": []})", R"({"default": {"sizeBlock_BG": [1],
       "sizeBlock_Content": [1, 1], "sizeBlock_Gray": [1, 1]}, "sizes": []})"}) {
    EXPECT_FALSE(sizes.LoadTable(text)) << text;
    EXPECT_EQ(sizes.resolutionSizes.size(), before);
  }
  EXPECT_EQ(Engine::Log::Lines().size(), 3u);
}

// Without a usable table (file missing or unreadable) a zero size would make every cell as large as the
// board, since a zero size means "as large as the parent": the cells keep the template's own sizes.
TEST(ResolutionSizeBlock, WithoutAUsableTableCellsKeepTheTemplateSizes) {
  Engine::Runtime rt;
  Engine::Object& board = rt.ActiveScene().CreateObject("Board");
  board.SetActive(false);  // its creation hook would load the shipped table
  auto& sizes = board.AddComponent<ResolutionSizeBlock>();
  auto& grid = board.AddComponent<Engine::GridLayout>();
  grid.cellSize = {95, 95};
  sizes.gridLayout = &grid;
  // The same zero row serves as default and as sole entry, so neither a match nor the fallback can
  // supply a usable size.
  const std::string zeroRow = R"({"resolutionSize": [9, 16], "sizeBlock_BG": [0, 0], "sizeBlock_Content": [0, 0],
                                  "sizeBlock_Gray": [0, 0]})";
  const struct {
    const char* why;
    std::function<void()> load;
  } cases[] = {
      {"missing table", [&] { sizes.LoadDeviceSizes("no_such_device_sizes"); }},
      {"zero sizes", [&] {
         sizes.LoadTable(R"({"default": )" + zeroRow + R"(, "sizes": [)" + zeroRow + "]}");
       }},
  };
  for (const auto& c : cases) {
    c.load();
    // Drops whatever loading logged, so the one line counted below comes from sizing the cell.
    Engine::Log::Clear();
    Engine::Object& cell = Engine::Instantiate(sizes.CheckDeviceSize(CellTemplate::Make()), nullptr);
    const Block* block = cell.GetComponent<Block>();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(cell.sizeDelta, CellTemplate::kCellSize) << c.why;
    EXPECT_EQ(block->overBlock->object().sizeDelta, CellTemplate::kContentSize) << c.why;
    EXPECT_EQ(block->boxCollider2D->size, CellTemplate::kContentSize) << c.why;
    EXPECT_EQ(grid.cellSize, (Engine::Vec2{95, 95})) << c.why;
    EXPECT_EQ(Engine::Log::Lines().size(), 1u) << c.why;
  }
}

}  // namespace
}  // namespace Project::Game
