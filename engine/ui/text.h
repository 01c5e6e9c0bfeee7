#pragma once
// Text: UTF-8 text drawn inside its object's rectangle.
#include <string>

#include "engine/core/math_types.h"
#include "engine/render/drawable.h"
#include "engine/render/text_anchor.h"

namespace Engine {

/// A text element of the UI.
class Text : public Drawable {
 public:
  std::string text;                               ///< UTF-8 content
  int fontSize = 48;                              ///< canvas units
  Color color = Color::Hex(0xf2f4ff);             ///< colour and alpha
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;                               ///< wrap at the rectangle's width
  bool bold = false;                              ///< bold face (numbers and titles)
  bool raycastTarget = false;                     ///< the pointer can hit this text
  bool shrinkToFit = true;                        ///< a text too large for its rectangle is drawn smaller
  int minFontSize = 0;                            ///< the floor of that shrinking (0: 60% of fontSize)
  /// The size it is drawn at before any shrinking: fontSize times the runtime's text scale (a one-line
  /// text at most as tall as its box, but never below fontSize).
  int ScaledFontSize() const;
  /// The smallest size shrinking may reach, 0 when it is never shrunk. Never below the design's own
  /// floor, so a text made larger shrinks back at most to where it fitted as designed.
  int FitFloor() const;
  /// The layout check: drawn in its rectangle at its scaled size, shrunk as far as it may, no line runs
  /// past the rectangle's width (so nothing is cut or ellipsised). A wrapped text checks its longest word.
  bool FitsItsBox() const;
  /// Adds the text, placed inside the object's rectangle.
  void AddDrawCommands(DrawContext& context) const override;
};

}  // namespace Engine
