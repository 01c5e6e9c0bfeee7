#pragma once
// TextMetrics: how wide a line of text is when drawn with the program's fonts, in canvas units, and the
// part of a text that fits a width. It reads the font files of the current runtime's configuration, so
// it answers in headless runs and tests as well as in the window; without fonts it estimates.
#include <string>

namespace Engine {

/// Widths of one-line texts in canvas units.
class TextMetrics {
 public:
  /// The width of text drawn on one line at fontSize canvas units.
  static float Width(const std::string& text, int fontSize, bool bold);
  /// text when it fits width; else its longest start (cut between characters) with an ellipsis that does.
  static std::string FitWithEllipsis(const std::string& text, int fontSize, bool bold, float width);
  /// text when it fits width; else its longest end, after an ellipsis, that does (a field typing at its end).
  static std::string FitTail(const std::string& text, int fontSize, bool bold, float width);
};

}  // namespace Engine
