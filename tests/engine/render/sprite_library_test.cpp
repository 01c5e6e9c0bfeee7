/*
 * Adds sprites to the library by painting them or loading SVG files, then checks their packing,
 * pixels, names and log lines. A sprite is a rectangle on a shared page, so the tests find its
 * pixels through its page number and source rectangle. Tests that need only a place or a name pass
 * no paint function.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_library.h"
#include "tests/engine/platform/temp_dir.h"

using namespace Engine;

namespace {

// Sprites on different pages cannot collide. The comparisons are strict, so rectangles that only
// share an edge do not count as overlapping.
bool Overlap(const Sprite& a, const Sprite& b) {
  if (a.page != b.page) return false;
  const Rect &r = a.source, &s = b.source;
  return r.x < s.x + s.w && s.x < r.x + r.w && r.y < s.y + s.h && s.y < r.y + r.h;
}

// x and y count from the sprite's own corner, so its place on the page is added. The result reads
// as alpha, red, green, blue from the highest byte down.
Uint32 PagePixel(const Sprite& s, int x, int y) {
  SDL_Surface* page = SpriteLibrary::Page(s.page);
  auto* row = static_cast<const Uint8*>(page->pixels) + (static_cast<int>(s.source.y) + y) * page->pitch;
  return reinterpret_cast<const Uint32*>(row)[static_cast<int>(s.source.x) + x];
}

// The sprites live in the store of the runtime that is current.
class SpriteLibraryTest : public ::testing::Test {
 protected:
  Runtime rt;
};

TEST_F(SpriteLibraryTest, PackedSpritesGetDistinctNonOverlappingRectsOfTheirSize) {
  std::vector<const Sprite*> sprites;
  // Large, small and very wide sizes come in mixed order, so the packer cannot rely on sorted
  // input.
  const int sizes[][2] = {{300, 40}, {64, 64}, {1500, 900}, {2000, 1500}, {10, 10}, {2600, 100}, {700, 700}};
  for (std::size_t i = 0; i < std::size(sizes); ++i) {
    const Sprite* s = SpriteLibrary::AddPainted("pack_test_" + std::to_string(i), sizes[i][0], sizes[i][1], nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->source.w, sizes[i][0]);
    EXPECT_EQ(s->source.h, sizes[i][1]);
    SDL_Surface* page = SpriteLibrary::Page(s->page);
    ASSERT_NE(page, nullptr);
    EXPECT_LE(s->source.x + s->source.w, page->w);
    EXPECT_LE(s->source.y + s->source.h, page->h);
    sprites.push_back(s);
  }
  for (std::size_t i = 0; i < sprites.size(); ++i)
    for (std::size_t j = i + 1; j < sprites.size(); ++j)
      EXPECT_FALSE(Overlap(*sprites[i], *sprites[j])) << sprites[i]->name << " and " << sprites[j]->name;
}

// Whoever holds the pointer must see the new picture, so painting a name again keeps the same
// Sprite, even at 20 x 20, which does not fit the old 16 x 8 place. The page version has to rise
// so that a copy of the page can be recognised as outdated.
TEST_F(SpriteLibraryTest, PaintedPixelsLandOnThePageAndRepaintingKeepsThePointer) {
  auto paint = [](Color c) {
    return [c](SDL_Surface* s) { Painter(s).Clear(c); };
  };
  const Sprite* s = SpriteLibrary::AddPainted("repaint_test", 16, 8, paint({1, 0, 0, 1}));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(PagePixel(*s, 3, 3), 0xffff0000u);
  unsigned version = SpriteLibrary::PageVersion(s->page);
  EXPECT_EQ(SpriteLibrary::AddPainted("repaint_test", 16, 8, paint({0, 0, 1, 1})), s);
  EXPECT_EQ(PagePixel(*s, 3, 3), 0xff0000ffu);
  EXPECT_GT(SpriteLibrary::PageVersion(s->page), version);
  EXPECT_EQ(SpriteLibrary::AddPainted("repaint_test", 20, 20, paint({0, 1, 0, 1})), s);
  EXPECT_EQ(s->width, 20);
  // The last pixel of the new size shows that the whole area was painted.
  EXPECT_EQ(PagePixel(*s, 19, 19), 0xff00ff00u);
}

TEST_F(SpriteLibraryTest, UnknownNamesAreNullAndNotLogged) {
  // Earlier lines would make the check for an empty log fail.
  Log::Clear();
  EXPECT_EQ(SpriteLibrary::Find("no_such_sprite"), nullptr);
  EXPECT_EQ(SpriteAtlas("Blocks", "block_").GetSprite("nothing"), nullptr);
  EXPECT_TRUE(Log::Lines().empty());
}

// The atlas puts its prefix before the short name, so "gem" finds "atlas_test_gem".
TEST_F(SpriteLibraryTest, AtlasFindsItsSpritesByShortName) {
  const Sprite* s = SpriteLibrary::AddPainted("atlas_test_gem", 4, 4, nullptr);
  SpriteAtlas atlas("Gems", "atlas_test_");
  EXPECT_EQ(atlas.GetSprite("gem"), s);
  EXPECT_EQ(SpriteAtlas().GetSprite("atlas_test_gem"), s) << "an empty prefix is the whole library";
}

TEST_F(SpriteLibraryTest, SvgFolderLoadsGoodFilesByStemAndSkipsBrokenOnesWithOneLine) {
  Testing::TempDir dir;
  // Each unnamed stream closes at the end of its statement, so the files are complete before the
  // folder is read.
  std::ofstream(dir.File("svg_test_star.svg"))
      << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect width='40' height='20' fill='#f5c542'/></svg>";
  std::ofstream(dir.File("svg_test_broken.svg")) << "this is not a picture";
  std::ofstream(dir.File("svg_test_notes.txt")) << "ignored";
  Log::Clear();
  SpriteLibrary::LoadSvgFolder(dir.Path());
  const Sprite* star = SpriteLibrary::Find("svg_test_star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->width, 40);
  EXPECT_EQ(star->height, 20);
  EXPECT_EQ(PagePixel(*star, 20, 10), 0xfff5c542u);
  EXPECT_EQ(SpriteLibrary::Find("svg_test_broken"), nullptr);
  EXPECT_EQ(SpriteLibrary::Find("svg_test_notes"), nullptr);
  // The text file is passed over silently, so the single line belongs to the broken SVG.
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_NE(Log::Lines()[0].find("svg_test_broken"), std::string::npos);
}

// The file says 10 x 10, but the size passed to LoadSvg decides the sprite's size.
TEST_F(SpriteLibraryTest, SvgAtAChosenSize) {
  Testing::TempDir dir;
  std::ofstream(dir.File("icon.svg"))
      << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'><circle cx='5' cy='5' r='5' fill='#ffffff'/></svg>";
  const Sprite* s = SpriteLibrary::LoadSvg("svg_test_sized", dir.File("icon.svg"), 64, 64);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->width, 64);
  EXPECT_EQ(s->height, 64);
}

}  // namespace
