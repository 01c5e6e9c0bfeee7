#pragma once
// Text: UTF-8 text drawn inside its object's rectangle.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math_types.h"

namespace Engine {

/// Where text sits inside its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// A text element of the UI.
class Text : public Component {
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
};

}  // namespace Engine
