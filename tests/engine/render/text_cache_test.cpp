/*
 * Checks that rendered text is kept and reused, that a wrap width bounds it, and that a missing
 * font yields no text and a single log line. The fixture sets up SDL2_ttf and a renderer for each
 * test, and the test body then builds a FontSet and a TextCache on top of them. Those two are
 * locals, so they are gone before TearDown takes away the renderer and the font library.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/font_set.h"
#include "engine/render/text_cache.h"
#include "tests/support/game_fixture.h"

using namespace Engine;

namespace {

// A software renderer on a small surface and SDL2_ttf started, for the text textures.
class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(TextCacheTest, SameTextIsRenderedOnceAndTheLeastRecentlyUsedGoesFirst) {
  const EngineConfig game = TestSupport::TestConfig();
  FontSet fonts(game.regularFontPath, game.boldFontPath);
  // Room for two entries, so the third distinct request below has to push one out.
  TextCache cache(renderer, fonts, 2);
  const TextTexture* a = cache.Get("12", 40, true, 0, TextCache::Align::Center);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->texture, nullptr);
  SDL_Texture* first = a->texture;
  EXPECT_GT(a->width, 0);
  EXPECT_EQ(cache.Get("12", 40, true, 0, TextCache::Align::Center)->texture, first);
  cache.Get("34", 40, true, 0, TextCache::Align::Center);
  cache.Get("12", 40, true, 0, TextCache::Align::Center);  // "12" is now the most recent
  cache.Get("12", 41, true, 0, TextCache::Align::Center);  // another size is another entry: "34" goes
  EXPECT_EQ(cache.size(), 2u);
  // The same texture pointer is expected because the use just before the eviction made this entry
  // newer than "34".
  EXPECT_EQ(cache.Get("12", 40, true, 0, TextCache::Align::Center)->texture, first);
}

TEST_F(TextCacheTest, WrappingAtAWidthMakesTheTextTallerAndNoWiderThanTheWidth) {
  const EngineConfig game = TestSupport::TestConfig();
  FontSet fonts(game.regularFontPath, game.boldFontPath);
  TextCache cache(renderer, fonts);
  const std::string words = "one two three four five six seven";
  // Both results are copied, so the comparison does not rely on the first pointer staying valid
  // after the second Get. A width of 0 leaves the text unwrapped.
  TextTexture line = *cache.Get(words, 32, false, 0, TextCache::Align::Left);
  TextTexture wrapped = *cache.Get(words, 32, false, 200, TextCache::Align::Left);
  EXPECT_LE(wrapped.width, 200);
  EXPECT_GT(wrapped.height, line.height * 2);
}

TEST_F(TextCacheTest, MissingFontLogsOnceAndTextsAreSkipped) {
  FontSet fonts("/nonexistent/regular.ttf", "/nonexistent/bold.ttf");
  TextCache cache(renderer, fonts);
  Log::Clear();
  EXPECT_EQ(cache.Get("a", 20, false, 0, TextCache::Align::Left), nullptr);
  EXPECT_EQ(cache.Get("b", 30, false, 0, TextCache::Align::Left), nullptr);
  EXPECT_EQ(cache.Get("c", 30, true, 0, TextCache::Align::Left), nullptr);
  EXPECT_EQ(Log::Lines().size(), 1u);
  // Failed requests leave no entry behind.
  EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
