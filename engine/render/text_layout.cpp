/*
 * Splits text into lines and each line into runs of one face, then draws the runs side by side on
 * a common baseline. Render first asks MainFaceOnly and hands such texts to SDL_ttf whole. Other
 * texts go through Lines, which adds up the pieces from Words and measures them with Width, and
 * then through Runs for drawing. Everything that looks at characters steps through the UTF-8 with
 * Next, and the original bytes are copied along unchanged.
 */
#include "engine/render/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/render/font_set.h"

namespace Engine {
namespace {

// One character of UTF-8 at text[i]: its code point, and i moved past it (a bad byte reads as U+FFFD).
char32_t Next(const std::string& text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  // The lead byte's high bits tell how many bytes follow: 0xE3 starts with 1110, so two. A stray
  // continuation byte gives -1.
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  // Catches a character cut off by the end of the text: three bytes starting at index 4 of a
  // 6-byte text need index 6. Only one byte is skipped, so decoding resumes at the very next one.
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
    ++i;
    return extra == 0 ? lead : 0xFFFD;
  }
  // The mask keeps the lead's payload bits. E3 81 82 starts as 3, becomes 0xC1 and then 0x3042.
  char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + static_cast<std::size_t>(k)) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return c;
}

// Japanese and Chinese text has no spaces: a line may break before or after any of these.
bool BreaksAnywhere(char32_t c) {
  // Hangul syllables (from U+AC00) lie outside these ranges, so Korean text breaks at its spaces.
  return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Marks that never start a line (closing brackets, stops, small kana, the long vowel).
bool NeverStartsLine(char32_t c) {
  static const std::u32string kMarks = U"、。，．・：；？！ー」』）〕］｝〉》ぁぃぅぇぉっゃゅょァィゥェォッャュョ…";
  return kMarks.find(c) != std::u32string::npos;
}

// The pieces a line may break between, each with the spaces that follow it.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool afterSpace = false;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t start = i;
    const char32_t c = Next(line, i);
    const bool space = c == U' ';
    const bool wide = BreaksAnywhere(c);
    // "ab cd" gives "ab " and "cd"; "日本。" gives "日" and "本。", as the stop may not start a piece.
    // The check for an empty word keeps empty pieces out.
    const bool breakBefore = !word.empty() && !NeverStartsLine(c) && ((afterSpace && !space) || wide);
    // A moved-from string has unspecified content, hence the clear.
    if (breakBefore) words.push_back(std::move(word)), word.clear();
    word.append(line, start, i - start);
    afterSpace = space;
    // After a wide character the next one may start a new piece.
    if (wide && !space) afterSpace = true;
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Spaces at the end of a wrapped line neither count towards its width nor shift its alignment.
std::string TrimEnd(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

bool TextLayout::MainFaceOnly(FontSet& fonts, const std::string& text, bool bold) {
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = Next(text, i);
    // A newline is a line break and not a glyph, so it must not send the text down the
    // several-face path.
    if (c != U'\n' && fonts.FaceFor(c, bold) != 0) return false;
  }
  return true;
}

std::vector<TextLayout::Run> TextLayout::Runs(FontSet& fonts, const std::string& line, bool bold) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t start = i;
    const std::size_t face = fonts.FaceFor(Next(line, i), bold);
    // Neighbours with the same face share a run: faces 0, 1, 1 make two runs.
    if (runs.empty() || runs.back().face != face) runs.push_back({std::string(), face});
    runs.back().text.append(line, start, i - start);
  }
  return runs;
}

int TextLayout::Width(FontSet& fonts, const std::string& line, int pixelSize, bool bold) {
  int total = 0;
  for (const Run& run : Runs(fonts, line, bold)) {
    TTF_Font* font = fonts.Face(run.face, pixelSize, bold);
    int w = 0, h = 0;
    // A run whose face cannot be opened adds nothing, which matches Render skipping it without
    // moving on.
    if (font && TTF_SizeUTF8(font, run.text.c_str(), &w, &h) == 0) total += w;
  }
  return total;
}

std::vector<std::string> TextLayout::Lines(FontSet& fonts, const std::string& text, int pixelSize, bool bold,
                                           int wrapWidth) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // Runs at least once, so even an empty text yields one line; Render's height sum relies on that.
  // "a\n" yields "a" and an empty line.
  while (true) {
    const std::size_t end = text.find('\n', from);
    const std::string paragraph = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    std::string line;
    for (const std::string& word : wrapWidth > 0 ? Words(paragraph) : std::vector<std::string>{paragraph}) {
      // A word is measured together with the line so far. The first word of a line is taken
      // unmeasured, so one wider than wrapWidth gets a line to itself and sticks out.
      if (!line.empty() && Width(fonts, TrimEnd(line + word), pixelSize, bold) > wrapWidth) {
        lines.push_back(TrimEnd(line));
        line.clear();
      }
      line += word;
    }
    lines.push_back(wrapWidth > 0 ? TrimEnd(line) : line);
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return lines;
}

SDL_Surface* TextLayout::Render(FontSet& fonts, const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                Align align) {
  static constexpr int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
  const SDL_Color white{255, 255, 255, 255};
  TTF_Font* main = fonts.Face(0, pixelSize, bold);
  if (!main) return nullptr;
  if (MainFaceOnly(fonts, text, bold)) {
    // The alignment is a setting of the font object, which other texts share, so it is set before
    // each rendering.
    TTF_SetFontWrappedAlign(main, kAlign[std::clamp(align, 0, 2)]);
    return TTF_RenderUTF8_Blended_Wrapped(main, text.c_str(), white, static_cast<Uint32>(std::max(wrapWidth, 0)));
  }

  // Every face of the text shares one baseline, placed low enough for the tallest of them.
  const std::vector<std::string> lines = Lines(fonts, text, pixelSize, bold, wrapWidth);
  std::vector<std::vector<Run>> runs;
  // SDL_ttf reports the descent as a negative number, so it is negated to be a distance below the
  // baseline.
  int ascent = TTF_FontAscent(main), descent = -TTF_FontDescent(main), skip = TTF_FontLineSkip(main), width = 0;
  std::vector<int> widths;
  for (const std::string& line : lines) {
    runs.push_back(Runs(fonts, line, bold));
    for (const Run& run : runs.back())
      if (TTF_Font* f = fonts.Face(run.face, pixelSize, bold)) {
        ascent = std::max(ascent, TTF_FontAscent(f));
        descent = std::max(descent, -TTF_FontDescent(f));
        skip = std::max(skip, TTF_FontLineSkip(f));
      }
    widths.push_back(Width(fonts, line, pixelSize, bold));
    width = std::max(width, widths.back());
  }
  const int lineHeight = std::max(skip, ascent + descent);
  // The last line needs no gap below it. With ascent 20, descent 5 and skip 28, three lines take 2
  // * 28 + 25 = 81 pixels, and the last baseline sits at 76.
  const int height = lineHeight * static_cast<int>(lines.size() - 1) + ascent + descent;
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    // A 150 pixel line centred in a width of 200 starts at 25.
    int x = align == 1 ? (width - widths[l]) / 2 : align == 2 ? width - widths[l] : 0;
    const int baseline = static_cast<int>(l) * lineHeight + ascent;
    for (const Run& run : runs[l]) {
      TTF_Font* f = fonts.Face(run.face, pixelSize, bold);
      SDL_Surface* piece = f ? TTF_RenderUTF8_Blended(f, run.text.c_str(), white) : nullptr;
      if (!piece) continue;
      // Copied, not blended: the pieces sit side by side on a clear surface and keep their own alpha.
      SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
      // Subtracting the face's own ascent puts its baseline on the shared one: with ascent 16 and
      // baseline 20 the piece starts at y 4.
      SDL_Rect at{x, baseline - TTF_FontAscent(f), piece->w, piece->h};
      SDL_BlitSurface(piece, nullptr, out, &at);
      // Advances by the piece's width and not by at.w, because SDL_BlitSurface overwrites the
      // rectangle with the clipped one.
      x += piece->w;
      SDL_FreeSurface(piece);
    }
  }
  return out;
}

}  // namespace Engine
