#include "game/board/board_art.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "engine/core/runtime.h"
#include "engine/render/sprite_library.h"

namespace Project::Game {
namespace {

// The pixel at (x, y) of a registered sprite, as 0xAARRGGBB.
std::uint32_t Pixel(const Engine::Sprite& s, int x, int y) {
  SDL_Surface* page = Engine::SpriteLibrary::Page(s.page);
  const auto* row = reinterpret_cast<const std::uint8_t*>(page->pixels) +
                    (static_cast<int>(s.source.y) + y) * page->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[static_cast<int>(s.source.x) + x];
}

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xff); }

TEST(BoardArt, PaintsOneHundredNightBlueCellsOfOnePatternedPicture) {
  Engine::Runtime rt;  // the sprites live in its store
  BoardArt::Register();
  const Engine::Sprite* first = Engine::SpriteLibrary::Find("background_game-play_1");
  BoardArt::Register();  // a second call keeps what is there
  EXPECT_EQ(Engine::SpriteLibrary::Find("background_game-play_1"), first);
  std::set<std::uint64_t> looks;
  for (int k = 1; k <= 100; ++k) {
    const Engine::Sprite* tile = Engine::SpriteLibrary::Find(BoardArt::TileName(k));
    ASSERT_NE(tile, nullptr) << k;
    ASSERT_GE(tile->page, 0) << k;
    const std::uint32_t centre = Pixel(*tile, 30, 48);
    // Close to the empty-cell colour #222851 and opaque.
    EXPECT_EQ(Channel(centre, 24), 255) << k;
    EXPECT_NEAR(Channel(centre, 16), 0x22, 6) << k;
    EXPECT_NEAR(Channel(centre, 8), 0x28, 6) << k;
    EXPECT_NEAR(Channel(centre, 0), 0x51, 9) << k;
    EXPECT_LT(Channel(Pixel(*tile, 0, 0), 24), 128) << k;  // rounded corner
    std::uint64_t look = 0;
    for (int y = 0; y < tile->height; ++y)
      for (int x = 0; x < tile->width; ++x) look = look * 1099511628211ULL + Pixel(*tile, x, y);
    looks.insert(look);
  }
  EXPECT_EQ(looks.size(), 100u);  // the pattern runs across the board: no tile is a copy of another
  EXPECT_NE(Engine::SpriteLibrary::Find(BoardArt::kPlainTile), nullptr);
}

}  // namespace
}  // namespace Project::Game
