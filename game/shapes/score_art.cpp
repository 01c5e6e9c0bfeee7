/*
 * Draws text and shapes onto SDL surfaces and files the results in the sprite library by name; a
 * name the library already has is skipped, so repeated calls cost little. Text is turned into a
 * coverage mask, a grown copy of that mask becomes the outline, and both are blended onto the
 * surface row by row. The paint callbacks handed to the library hold their masks by value and so
 * need nothing from the function that made them. Titles and NewBest run Register for the English
 * set first, then add a picture under a language suffix when the translated text differs.
 */
#include "game/shapes/score_art.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>

#include "engine/core/runtime.h"
#include "engine/core/log.h"
#include "engine/core/math_types.h"
#include "engine/render/font_set.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text_layout.h"
#include "game/foundation/palette.h"
#include "game/screens/localization_manager.h"

namespace Project::Game {
namespace {
using Engine::Color;

// The index ties each word to its colour pair in kTitleColours. The lowercased word also forms the
// picture name and the localization tag, so rewording a title changes both keys.
constexpr std::array<const char*, 4> kTitles{"Good", "Great", "Amazing", "Excellent"};
// Lettering colours, top to bottom: emerald, sapphire, violet and amber, each lit from above.
constexpr std::array<std::array<std::uint32_t, 2>, 4> kTitleColours{
    {{0x8ff0b8, 0x2fbf71}, {0x9cc6ff, 0x3d8bfd}, {0xd6b4ff, 0x9b5de5}, {0xffd98a, 0xf5a524}}};
constexpr Color kOutline = Color::Hex(0x141833);
// Radius handed to Dilate. AddLettering pads its mask by this plus 2 pixels, so the grown outline
// is not cut off at the edge.
constexpr int kOutlineWidth = 7;
// The shadow is painted this many pixels lower, and AddLettering makes the picture taller by the
// same amount to hold it.
constexpr int kShadowDrop = 8;

// A glyph mask: coverage 0..1 per pixel.
struct Mask {
  // A width of 0 means the text could not be rendered; callers test for it.
  int w = 0, h = 0;
  // Row by row: pixel (x, y) is at y * w + x.
  std::vector<float> a;
  // Reads outside the mask give 0, which lets PaintMask walk a whole surface at any offset without
  // its own bounds test.
  float At(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0f : a[static_cast<std::size_t>(y * w + x)]; }
};

// The text in white with the bold face, or, for characters it lacks (kana, hangul), with the fallback
// fonts glyph by glyph; null when the fonts are missing.
SDL_Surface* RenderBold(const Engine::EngineConfig& config, const std::string& text, int pixelSize) {
  Engine::FontSet fonts(config.regularFontPath, config.boldFontPath, config.fallbackFonts);
  if (!Engine::TextLayout::MainFaceOnly(fonts, text, true)) return Engine::TextLayout::Render(fonts, text, pixelSize, true, 0, 1);
  TTF_Font* font = TTF_OpenFont(config.boldFontPath.c_str(), pixelSize);
  if (!font) return nullptr;
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  // The surface has its own pixels, so the font can close before they are read. The caller frees
  // the surface.
  TTF_CloseFont(font);
  return glyphs;
}

// Renders text with the bold face into a mask, padded on every side; empty when the font is missing.
Mask TextMask(const std::string& text, int pixelSize, int pad) {
  Mask m;
  // Starts SDL_ttf only if nothing has done so yet; it is left running for the masks that follow.
  const bool opened = TTF_WasInit() == 0 ? TTF_Init() == 0 : true;
  if (!opened) return m;
  const Engine::Runtime* rt = Engine::Runtime::Current();
  if (!rt || rt->config().boldFontPath.empty()) return m;
  SDL_Surface* glyphs = RenderBold(rt->config(), text, pixelSize);
  if (!glyphs) return m;
  // In this format alpha is the top byte of each pixel, which the shift by 24 below depends on.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(glyphs);
  if (!argb) return m;
  // Padding counts on both sides: text 200 pixels wide with a pad of 9 gives a mask 218 wide.
  m.w = argb->w + 2 * pad;
  m.h = argb->h + 2 * pad;
  m.a.assign(static_cast<std::size_t>(m.w * m.h), 0.0f);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // The pitch is in bytes and may exceed four times the width, so rows are found through a byte
    // pointer.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    // Only alpha is kept, since the colour is chosen at painting time.
    for (int x = 0; x < argb->w; ++x) m.a[static_cast<std::size_t>((y + pad) * m.w + x + pad)] = static_cast<float>(row[x] >> 24) / 255.0f;
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return m;
}

// The mask grown by r pixels with a round pen. Row by row the pen is a run of half-width w(dy), so the
// runs of every width are made once (each from the one before) and then combined per row offset.
Mask Dilate(const Mask& m, int r) {
  // runs[w] holds, for each pixel, the highest coverage within w pixels to its left or right;
  // runs[0] is the mask itself.
  std::vector<std::vector<float>> runs{m.a};
  for (int w = 1; w <= r; ++w) {
    // This reference points into runs, so it must not be used after the push_back below, which may
    // move the elements.
    const std::vector<float>& prev = runs.back();
    std::vector<float> next(prev.size());
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * m.w + x);
        float v = prev[i];
        if (x > 0) v = std::max(v, prev[i - 1]);
        if (x + 1 < m.w) v = std::max(v, prev[i + 1]);
        next[i] = v;
      }
    runs.push_back(std::move(next));
  }
  // Copied for its size; every coverage value is overwritten below.
  Mask out = m;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      float best = 0;
      for (int dy = -r; dy <= r; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= m.h) continue;
        // Half-width of the pen at this row offset, rounded down. With r = 7, dy = 0 gives 7, dy =
        // 5 gives 4 (root of 24) and dy = 7 gives 0, so the index stays within the r + 1 runs.
        const int w = static_cast<int>(std::sqrt(static_cast<float>(r * r - dy * dy)));
        best = std::max(best, runs[static_cast<std::size_t>(w)][static_cast<std::size_t>(yy * m.w + x)]);
      }
      out.a[static_cast<std::size_t>(y * m.w + x)] = best;
    }
  return out;
}

// Straight-alpha "over" of a colour at a coverage onto an ARGB pixel.
void Over(Uint32& px, Color c, float coverage) {
  const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
  // Leaving here also keeps oa above zero, which the division in channel needs.
  if (sa <= 0) return;
  // The old pixel only counts through what the new one lets pass: 0.5 over 0.5 gives 0.5 + 0.5 *
  // 0.5 = 0.75.
  const float da = static_cast<float>(px >> 24) / 255.0f, keep = 1 - sa, oa = sa + da * keep;
  auto channel = [&](float s, int shift) {
    const float d = static_cast<float>((px >> shift) & 0xff) / 255.0f;
    // Each colour is weighted by its own alpha and divided by the result's, as the pixels are not
    // premultiplied. White at 0.5 over black at 0.5 gives 0.5 / 0.75 = 0.667, stored as 170;
    // adding 0.5 rounds to nearest.
    return static_cast<Uint32>(std::clamp((s * sa + d * da * keep) / oa, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  px = static_cast<Uint32>(oa * 255.0f + 0.5f) << 24 | channel(c.r, 16) << 16 | channel(c.g, 8) << 8 | channel(c.b, 0);
}

// Blends the mask with its top left corner at (ox, oy); parts beyond the surface are dropped. The
// surface must have 32-bit pixels with alpha in the top byte, as Over expects. colourAt is asked
// once per row and gets the surface's row, not the mask's, so a gradient measured on the mask only
// fits when oy is 0.
void PaintMask(SDL_Surface* s, const Mask& m, int ox, int oy, const std::function<Color(int y)>& colourAt) {
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    const Color c = colourAt(y);
    for (int x = 0; x < s->w; ++x)
      if (float k = m.At(x - ox, y - oy); k > 0) Over(row[x], c, k);
  }
  SDL_UnlockSurface(s);
}

// Bold lettering: shadow, dark outline, then the gradient face with a pale band near the top.
void PaintLettering(SDL_Surface* s, const Mask& face, const Mask& outline, Color top, Color bottom) {
  const float h = static_cast<float>(face.h);
  // The shadow uses the outline mask, so it follows the full silhouette and not just the letter
  // faces.
  PaintMask(s, outline, 0, kShadowDrop, [](int) { return Color{0.03f, 0.04f, 0.12f, 0.55f}; });
  PaintMask(s, outline, 0, 0, [](int) { return kOutline; });
  PaintMask(s, face, 0, 0, [&](int y) {
    // The gradient runs over the middle half of the height, padding included. For h = 200, rows up
    // to 50 have the top colour, row 100 is halfway, and from row 150 on it is the bottom colour.
    const float t = std::clamp((static_cast<float>(y) - h * 0.25f) / (h * 0.5f), 0.0f, 1.0f);
    Color c = Color::Lerp(top, bottom, t);
    if (static_cast<float>(y) < h * 0.38f) c = Color::Lerp(c, Color{1, 1, 1, 1}, 0.25f);
    return c;
  });
}

void AddLettering(const std::string& name, const std::string& text, int pixelSize, Color top, Color bottom) {
  // Tested before the masks are made, because rendering and growing them is the costly part.
  if (Engine::SpriteLibrary::Find(name)) return;
  const Mask face = TextMask(text, pixelSize, kOutlineWidth + 2);
  if (face.w == 0) {
    // Nothing is filed under the name in this case, so a later call tries again.
    Engine::LogError("Could not paint the lettering '" + text + "': the bold font is missing");
    return;
  }
  const Mask outline = Dilate(face, kOutlineWidth);
  Engine::SpriteLibrary::AddPainted(name, face.w, face.h + kShadowDrop, [face, outline, top, bottom](SDL_Surface* s) {
    PaintLettering(s, face, outline, top, bottom);
  });
}

void Add(const char* name, int w, int h, std::function<void(SDL_Surface*)> paint) {
  if (Engine::SpriteLibrary::Find(name)) return;
  if (!Engine::SpriteLibrary::AddPainted(name, w, h, std::move(paint))) Engine::LogError(std::string("Could not paint ") + name);
}

// The gold ribbon behind "NEW BEST".
void PaintBannerRibbon(SDL_Surface* s) {
  Engine::Painter p(s);
  const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
  const Color dark = Palette::kGoldDark, deep = Color::Hex(0x8a6208);
  // Tails on both sides, behind the ribbon.
  p.FillRoundedRect({0, h * 0.30f, w * 0.2f, h * 0.56f}, 10, dark, deep);
  p.FillRoundedRect({w * 0.8f, h * 0.30f, w * 0.2f, h * 0.56f}, 10, dark, deep);
  // Drawn after the tails and before the body, so the ribbon's shadow falls on the tails.
  p.Shadow({w * 0.1f, h * 0.12f, w * 0.8f, h * 0.66f}, 18, 10, {0, 0, 0, 0.35f});
  p.FillRoundedRect({w * 0.1f, h * 0.1f, w * 0.8f, h * 0.66f}, 18, Color::Hex(0xffe08a), Palette::kGold);
  p.StrokeRoundedRect({w * 0.1f, h * 0.1f, w * 0.8f, h * 0.66f}, 18, 5, Color::Hex(0xfff3c4), dark);
}

void AddBanner(const std::string& name, const std::string& text) {
  if (Engine::SpriteLibrary::Find(name)) return;
  // The ribbon's body is 0.8 of the picture: 608 of 760 pixels, less 60 for margins, leaves 548.
  // The 760 must stay equal to kW below.
  constexpr int kRibbonText = 760 * 8 / 10 - 60;  // the width the words have on the ribbon
  Mask face = TextMask(text, 78, 5);
  // Scaled by the measured width: a mask 800 wide is made again at 78 * 548 / 800 = 53. The size
  // never drops below 30, so an extremely long text can still be wider than the space.
  if (face.w > kRibbonText) face = TextMask(text, std::max(30, 78 * kRibbonText / face.w), 5);  // longer words, smaller
  const Mask outline = face.w ? Dilate(face, 4) : face;
  constexpr int kW = 760, kH = 230;
  Add(name.c_str(), kW, kH, [face, outline](SDL_Surface* s) {
    PaintBannerRibbon(s);
    // Without a font the plain ribbon is kept, whereas AddLettering files no picture at all.
    if (face.w == 0) return;
    // The body spans 0.10 to 0.76 of the height, so 0.43 is its middle. The outline has the face's
    // size, and one offset aligns both.
    const int ox = (s->w - face.w) / 2, oy = static_cast<int>(s->h * 0.43f) - face.h / 2;
    PaintMask(s, outline, ox, oy, [](int) { return Color::Hex(0x7a4e00); });
    PaintMask(s, face, ox, oy, [](int) { return Color{1, 1, 1, 1}; });
  });
}

// Rank badges: a medal whose colour climbs with the rank, with as many pips as its tier.
Color RankColour(int rank) {
  static const std::array<std::uint32_t, 6> tiers{0x8b95c9, 0xcd7f4a, 0xc0c8dc, 0x3d8bfd, 0x9b5de5, 0xe0445a};
  // Two neighbouring ranks share a colour: 0 and 1 take the first, 7 takes the fourth, 10 and 11
  // the last. Higher ranks stay on the last.
  return Color::Hex(tiers[static_cast<std::size_t>(std::clamp(rank / 2, 0, 5))]);
}

void PaintBadge(SDL_Surface* s, int rank, const Mask& numeral) {
  Engine::Painter p(s);
  // The sizes below are fixed pixels that fit a 256 square: the lobes reach 100 + 24 = 124 from
  // the centre at 128.
  const float w = static_cast<float>(s->w), c = w / 2;
  const Color body = RankColour(rank);
  p.Shadow({c - 96, c - 92, 192, 192}, 96, 10, {0, 0, 0, 0.4f});
  // A scalloped rim of eight lobes behind the medal (circles paint far faster than a star polygon).
  for (int i = 0; i < 8; ++i) {
    // Steps of 45 degrees, clockwise from the top: i = 2 is on the right.
    const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
    p.FillCircle({c + 100 * std::sin(a), c - 100 * std::cos(a)}, 24, Color::Lerp(body, {0, 0, 0, 1}, 0.25f));
  }
  // Painted over the lobes, so only their outer parts show as the rim.
  p.FillCircle({c, c}, 92, Color::Lerp(body, {1, 1, 1, 1}, 0.15f));
  p.StrokeCircle({c, c}, 92, 10, Color::Lerp(body, {1, 1, 1, 1}, 0.5f));
  p.FillCircle({c, c}, 70, Color::Lerp(body, {0, 0, 0, 1}, 0.2f));
  // Even ranks get one pip and odd ranks two, which tells apart the two ranks sharing a colour.
  const int pips = 1 + rank % 2;
  // Spaced 26 pixels and centred: one pip sits at c, two at c - 13 and c + 13.
  for (int i = 0; i < pips; ++i) p.FillCircle({c + (static_cast<float>(i) - (pips - 1) / 2.0f) * 26, c + 108}, 9, Palette::kGold);
  PaintMask(s, numeral, (s->w - numeral.w) / 2, (s->h - numeral.h) / 2, [](int) { return Color{1, 1, 1, 1}; });
}

void PaintAura(SDL_Surface* s) {
  Engine::Painter p(s);
  const float c = static_cast<float>(s->w) / 2;
  // Faint discs from large to small: the centre lies under all twelve and the edge under one, so
  // the glow fades outward.
  for (int i = 12; i >= 1; --i) p.FillCircle({c, c}, c * static_cast<float>(i) / 12.0f, {1.0f, 0.9f, 0.6f, 0.06f});
}

void PaintCrown(SDL_Surface* s) {
  Engine::Painter p(s);
  const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
  p.FillPolygon({{w * 0.08f, h * 0.3f}, {w * 0.32f, h * 0.55f}, {w * 0.5f, h * 0.15f}, {w * 0.68f, h * 0.55f},
                 {w * 0.92f, h * 0.3f}, {w * 0.82f, h * 0.82f}, {w * 0.18f, h * 0.82f}},
                Palette::kGold);
  p.FillRoundedRect({w * 0.18f, h * 0.78f, w * 0.64f, h * 0.12f}, 3, Palette::kGoldShade);
  // A bead on each of the three points; the middle point is taller, so its bead sits higher.
  for (float x : {0.08f, 0.5f, 0.92f}) p.FillCircle({w * x, h * (x == 0.5f ? 0.13f : 0.28f)}, w * 0.07f, Color::Hex(0xffe9a8));
}

void PaintSpark(SDL_Surface* s) {
  Engine::Painter p(s);
  const float c = static_cast<float>(s->w) / 2;
  p.FillCircle({c, c}, c, {1.0f, 0.85f, 0.4f, 0.25f});
  p.FillCircle({c, c}, c * 0.55f, Color::Hex(0xffe08a));
  p.FillCircle({c, c}, c * 0.3f, {1, 1, 1, 1});
}

void PaintProfileBadge(SDL_Surface* s) {
  Engine::Painter p(s);
  const float c = static_cast<float>(s->w) / 2;
  p.FillCircle({c, c}, c - 2, Color::Hex(0x2b3160));
  p.StrokeCircle({c, c}, c - 2, 5, Color::Hex(0x4a5290));
  // This disc and the rounded bar below it form a head and shoulders.
  p.FillCircle({c, c * 0.8f}, c * 0.3f, Palette::kTextDim);
  p.FillRoundedRect({c * 0.45f, c * 1.2f, c * 1.1f, c * 0.45f}, c * 0.2f, Palette::kTextDim);
}
}  // namespace

std::string ScoreArt::TitleName(const std::string& title) {
  std::string name = "score_title_";
  // The cast matters because tolower is undefined for negative values, which a plain char can
  // hold. "Good" becomes score_title_good.
  for (char ch : title) name += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return name;
}

void ScoreArt::Register() {
  for (std::size_t i = 0; i < kTitles.size(); ++i)
    AddLettering(TitleName(kTitles[i]), kTitles[i], 120, Color::Hex(kTitleColours[i][0]), Color::Hex(kTitleColours[i][1]));
  AddBanner(kNewBest, "NEW BEST!");
  for (int rank = 0; rank < kRankCount; ++rank) {
    const std::string name = "score_rank_" + std::to_string(rank);
    // Add makes the same test, but only after the numeral would have been rendered.
    if (Engine::SpriteLibrary::Find(name)) continue;
    const Mask numeral = TextMask(std::to_string(rank), 84, 0);
    Add(name.c_str(), 256, 256, [rank, numeral](SDL_Surface* s) { PaintBadge(s, rank, numeral); });
  }
  Add(kAura, 256, 256, PaintAura);
  Add(kCrown, 64, 56, PaintCrown);
  Add(kSpark, 32, 32, PaintSpark);
  Add(kProfileBadge, 128, 128, PaintProfileBadge);
}

namespace {
// The ending of a picture's name for a text of the current language: none for the English words.
std::string LocalName(const std::string& english, const std::string& text) {
  // A translation equal to the English text shares the English picture.
  if (text == english) return {};
  const LocalizationManager* manager = LocalizationManager::FindExisting();
  // For example, code "de" turns score_title_good into score_title_good_de.
  return "_" + (manager ? manager->getCurrentLanguageCode() : std::string("xx"));
}
}  // namespace

std::vector<const Engine::Sprite*> ScoreArt::Titles() {
  Register();
  std::vector<const Engine::Sprite*> out;
  for (std::size_t i = 0; i < kTitles.size(); ++i) {
    const std::string english = kTitles[i];
    std::string tag = "txt-praise-" + english;
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string text = LocalizationManager::Localized(tag, english);
    const std::string name = TitleName(english) + LocalName(english, text);
    AddLettering(name, text, 120, Color::Hex(kTitleColours[i][0]), Color::Hex(kTitleColours[i][1]));
    // Pushed even when the lookup finds nothing, so positions keep matching kTitles.
    out.push_back(Engine::SpriteLibrary::Find(name));
  }
  return out;
}

const Engine::Sprite* ScoreArt::NewBest() {
  Register();
  const std::string english = "NEW BEST!", text = LocalizationManager::Localized("txt-new-best", english);
  const std::string name = kNewBest + LocalName(english, text);
  AddBanner(name, text);
  return Engine::SpriteLibrary::Find(name);
}

std::vector<const Engine::Sprite*> ScoreArt::RankImages() {
  Register();
  std::vector<const Engine::Sprite*> out;
  for (int rank = 0; rank < kRankCount; ++rank) out.push_back(Engine::SpriteLibrary::Find("score_rank_" + std::to_string(rank)));
  return out;
}

}  // namespace Project::Game
