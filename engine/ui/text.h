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
  /// Adds the text, placed inside the object's rectangle.
  void AddDrawCommands(DrawContext& context) const override;
};

}  // namespace Engine
