#include "engine/render/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/font_set.h"
#include "engine/render/text_cache.h"
#include "tests/support/game_fixture.h"

using namespace Engine;

namespace {

// The game's fonts as fontconfig finds them, with SDL2_ttf started.
class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    // The game needs a CJK font (./dev installs fonts-noto-cjk): without it kana and hangul are boxes.
    ASSERT_FALSE(config.fallbackFonts.empty()) << "fontconfig finds no font for Japanese";
    fonts = std::make_unique<FontSet>(config.regularFontPath, config.boldFontPath, config.fallbackFonts);
  }
  void TearDown() override {
    fonts.reset();
    TTF_Quit();
  }
  // Alpha-weighted coverage of the columns [from, to) of a surface.
  static long Ink(SDL_Surface* s, int from, int to) {
    long ink = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
      for (int x = from; x < to && x < s->w; ++x)
        ink += static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] >> 24;
    SDL_UnlockSurface(s);
    return ink;
  }
  const EngineConfig config = TestSupport::TestConfig();
  std::unique_ptr<FontSet> fonts;
};

TEST_F(TextLayoutTest, AMixedLatinAndJapaneseLabelUsesBothFonts) {
  const std::string name = "Player 山田";
  const std::vector<TextLayout::Run> runs = TextLayout::Runs(*fonts, name, true);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "Player ");
  EXPECT_EQ(runs[0].face, 0u);
  EXPECT_EQ(runs[1].text, "山田");
  EXPECT_NE(runs[1].face, 0u);
  // The main font lacks the kanji (its box would show); the fallback has them.
  EXPECT_FALSE(TTF_GlyphIsProvided32(fonts->Get(40, true), 0x5C71));
  EXPECT_TRUE(TTF_GlyphIsProvided32(fonts->Face(runs[1].face, 40, true), 0x5C71));

  SDL_Surface* s = TextLayout::Render(*fonts, name, 40, true, 0, 1);
  ASSERT_NE(s, nullptr);
  const int latin = TextLayout::Width(*fonts, "Player ", 40, true);
  EXPECT_EQ(s->w, latin + TextLayout::Width(*fonts, "山田", 40, true));
  EXPECT_GT(Ink(s, 0, latin), 0);
  // Two kanji of about 40 px each carry ink: strokes, not the thin outline of a missing-glyph box.
  EXPECT_GT(Ink(s, latin, s->w), 255L * 40 * 4);
  SDL_FreeSurface(s);
}

TEST_F(TextLayoutTest, HangulAndCyrillicFindTheirFaces) {
  EXPECT_TRUE(TextLayout::MainFaceOnly(*fonts, "Игрок Привет", false));  // DejaVu draws Cyrillic
  EXPECT_FALSE(TextLayout::MainFaceOnly(*fonts, "김민준", false));
  EXPECT_NE(fonts->FaceFor(U'김', false), 0u);
  EXPECT_EQ(fonts->FaceFor(U' ', false), 0u);  // spaces stay with the main face
}

TEST_F(TextLayoutTest, JapaneseWrapsBetweenCharactersButNotBeforeAStop) {
  const std::string text = "あいうえおかきくけこ。さしすせそ";
  const int wrap = TextLayout::Width(*fonts, "あいうえ", 40, false);
  const std::vector<std::string> lines = TextLayout::Lines(*fonts, text, 40, false, wrap + 2);
  ASSERT_GE(lines.size(), 4u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(TextLayout::Width(*fonts, line, 40, false), wrap + 2) << line;
    EXPECT_NE(line.rfind("。", 0), 0u) << "a line starts with a stop: " << line;
    joined += line;
  }
  EXPECT_EQ(joined, text);
  // Latin text still breaks between words only.
  const std::vector<std::string> words = TextLayout::Lines(*fonts, "one two three", 40, false, TextLayout::Width(*fonts, "one two", 40, false));
  EXPECT_EQ(words, (std::vector<std::string>{"one two", "three"}));
}

// Texts too large for their box are drawn smaller, down to the floor, then end in an ellipsis.
TEST_F(TextLayoutTest, ATextShrinksToItsBoxThenEndsInAnEllipsis) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    TextCache cache(renderer, *fonts);
    const TextTexture* plain = cache.Get("SETTINGS", 40, true, 0, TextCache::Align::Center);
    ASSERT_NE(plain, nullptr);
    const int natural = plain->width;
    // Room enough: the same size as without a box.
    EXPECT_EQ(cache.Get("SETTINGS", 40, true, 0, TextCache::Align::Center, {natural + 10, 60, 24})->width, natural);
    // A little short: smaller, inside the box, above the floor.
    const TextTexture* shrunk = cache.Get("SETTINGS", 40, true, 0, TextCache::Align::Center, {natural * 3 / 4, 60, 24});
    EXPECT_LE(shrunk->width, natural * 3 / 4);
    EXPECT_GT(shrunk->width, natural / 2);
    // Far too short for the floor: cut with an ellipsis, still inside.
    const TextTexture* cut = cache.Get("EINSTELLUNGEN", 40, true, 0, TextCache::Align::Center, {natural / 3, 60, 30});
    EXPECT_LE(cut->width, natural / 3);
    EXPECT_GT(cut->width, 0);
    // A wrapped Japanese text shrinks until its lines fit the box's height.
    const TextTexture* block = cache.Get("トッププレイヤーを見るにはインターネットに接続してください。", 40, false, 300,
                                         TextCache::Align::Center, {300, 100, 16});
    EXPECT_LE(block->height, 100);
    EXPECT_LE(block->width, 300);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
