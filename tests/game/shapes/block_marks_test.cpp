// The colour-blind marks: every block picture has a mark, no two alike, each mark a clearly different
// shape; the setting repaints the block pictures in place, so every block on screen follows it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "game/foundation/access_settings.h"
#include "game/shapes/block_art.h"
#include "game/shapes/block_marks.h"
#include "tests/support/game_fixture.h"

namespace {
using Project::Game::AccessSettings;
using Project::Game::BlockArt;
using Project::Game::BlockMark;
using Project::Game::BlockMarks;

// Which pixels of a blank 96-pixel tile the mark covers.
std::vector<bool> Coverage(BlockMark mark) {
  // In ARGB8888 the alpha byte is the top eight bits of each pixel, which is what the shift by 24
  // below reads.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, BlockArt::kSize, BlockArt::kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  // Zero is fully transparent, so any alpha found after painting comes from the mark and not from
  // leftover surface memory.
  SDL_FillRect(s, nullptr, 0);
  BlockMarks::Paint(s, mark);
  std::vector<bool> covered;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      // The pitch is a row's length in bytes and may include padding, so the row start is found
      // from it and not from the width.
      const auto px = static_cast<const std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
      // Faint edge pixels do not count: an alpha of 128 is still uncovered, 129 is covered.
      covered.push_back((px >> 24) > 128);
    }
  SDL_FreeSurface(s);
  return covered;
}

// A sprite's pixels on its atlas page (ARGB), row by row.
std::vector<std::uint32_t> Pixels(const std::string& name) {
  const Engine::Sprite* sprite = Engine::SpriteLibrary::Find(name);
  SDL_Surface* page = sprite ? Engine::SpriteLibrary::Page(sprite->page) : nullptr;
  std::vector<std::uint32_t> pixels;
  // A missing sprite or page gives an empty list. Two empty lists compare equal, so the check
  // below that the marks change the pixels would fail on such a name.
  if (!page) return pixels;
  for (int y = static_cast<int>(sprite->source.y); y < static_cast<int>(sprite->source.y + sprite->source.h); ++y)
    for (int x = static_cast<int>(sprite->source.x); x < static_cast<int>(sprite->source.x + sprite->source.w); ++x)
      pixels.push_back(static_cast<const std::uint32_t*>(page->pixels)[y * page->pitch / 4 + x]);
  return pixels;
}
}  // namespace

TEST(BlockMarks, EveryBlockPictureHasAMarkAndNoTwoShareOne) {
  std::set<BlockMark> seen;
  for (const char* name : BlockArt::Names()) {
    // The result can be empty, so the assertion has to stop the test before the mark is
    // dereferenced.
    const auto mark = BlockMarks::For(name);
    ASSERT_TRUE(mark) << name << " has no mark";
    EXPECT_TRUE(seen.insert(*mark).second) << name << " shares the mark " << BlockMarks::Name(*mark);
  }
  EXPECT_FALSE(BlockMarks::For("background_game-play_1")) << "a board tile is no block";
}

TEST(BlockMarks, EveryTwoMarksDifferInShapeNotOnlyInName) {
  const auto& table = BlockMarks::Table();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::vector<bool> a = Coverage(table[i].mark);
    int areaA = 0;
    for (bool b : a) areaA += b;
    // A tile has 96 * 96 = 9216 pixels, so a mark must cover a little over 3% of it.
    EXPECT_GT(areaA, 300) << BlockMarks::Name(table[i].mark) << " is too small to see";
    // Starting at i + 1 compares each pair once and never a mark with itself.
    for (std::size_t j = i + 1; j < table.size(); ++j) {
      const std::vector<bool> b = Coverage(table[j].mark);
      int differ = 0, areaB = 0;
      for (std::size_t k = 0; k < a.size(); ++k) {
        differ += a[k] != b[k];
        areaB += b[k];
      }
      // At least a third of the smaller mark's pixels tell the two apart.
      EXPECT_GT(differ * 3, std::min(areaA, areaB))
          << BlockMarks::Name(table[i].mark) << " and " << BlockMarks::Name(table[j].mark) << " look alike";
    }
  }
}

TEST(BlockMarks, TheSettingRepaintsTheBlockPicturesInPlace) {
  TestSupport::GameFixture game;
  game.Load("Empty");
  BlockArt::Register();
  // The pointer is kept to show later that repainting changes the pixels behind the sprite and
  // does not replace the sprite.
  const Engine::Sprite* ruby = Engine::SpriteLibrary::Find(BlockArt::kRuby);
  ASSERT_NE(ruby, nullptr);
  std::vector<std::vector<std::uint32_t>> plain;
  // The copies are taken while the marks are off and in the order of Names, so a running index
  // pairs each name with its own copy later.
  for (const char* name : BlockArt::Names()) plain.push_back(Pixels(name));
  AccessSettings::SetMarks(true);
  ASSERT_TRUE(AccessSettings::Marks());
  EXPECT_EQ(Engine::SpriteLibrary::Repaint("block_"), 5);
  EXPECT_EQ(Engine::SpriteLibrary::Find(BlockArt::kRuby), ruby) << "the same picture, repainted";
  std::size_t i = 0;
  for (const char* name : BlockArt::Names()) EXPECT_NE(Pixels(name), plain[i++]) << name << " shows its mark";
  // No Repaint call follows here, so switching the setting must itself bring the plain pixels
  // back.
  AccessSettings::SetMarks(false);
  i = 0;
  for (const char* name : BlockArt::Names()) EXPECT_EQ(Pixels(name), plain[i++]) << name << " plain again";
}
