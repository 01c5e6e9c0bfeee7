#pragma once
// TextLayout: lays out and renders a text whose characters may need different faces of a FontSet (Latin
// in the main font, kana and hangul in a fallback), glyph by glyph, on one shared baseline. A text the
// main face draws entirely goes through SDL2_ttf's own renderer unchanged, so its pixels stay the same.
#include <cstddef>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Engine {

class FontSet;

/// Layout and rendering of texts over several faces.
class TextLayout {
 public:
  /// A stretch of one line drawn with one face.
  struct Run {
    std::string text;       ///< UTF-8
    std::size_t face = 0;   ///< face of the FontSet
  };
  /// Line alignment inside a wrapped block: 0 left, 1 centre, 2 right.
  using Align = int;

  /// True when the main face draws every character of text.
  static bool MainFaceOnly(FontSet& fonts, const std::string& text, bool bold);
  /// The runs of one line of text, each with the face that draws it.
  static std::vector<Run> Runs(FontSet& fonts, const std::string& line, bool bold);
  /// Width in pixels of one line of text at that pixel size (no line breaks inside).
  static int Width(FontSet& fonts, const std::string& line, int pixelSize, bool bold);
  /// The lines of text, broken at newlines and, when wrapWidth > 0, where the next word would pass it
  /// (between words, and between any two Japanese or Chinese characters).
  static std::vector<std::string> Lines(FontSet& fonts, const std::string& text, int pixelSize, bool bold,
                                        int wrapWidth);
  /// A new surface (ARGB, white) with the text, or null; the caller frees it.
  static SDL_Surface* Render(FontSet& fonts, const std::string& text, int pixelSize, bool bold, int wrapWidth,
                             Align align);
};

}  // namespace Engine
