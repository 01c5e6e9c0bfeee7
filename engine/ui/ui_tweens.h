#pragma once
// Tweens of UI elements: fades, colours and fill amounts. Each names the element's object as its
// target, so Tweens::Kill(object) stops it, and it stops by itself once the element is gone.
#include "engine/core/math_types.h"
#include "engine/core/tween.h"

namespace Engine {

class CanvasGroup;
class Image;
class Text;

/// Builders of UI tweens on the current runtime's tween manager.
class UiTweens {
 public:
  /// Fades an image's alpha to endAlpha.
  static Tween& Fade(Image& image, float endAlpha, float duration);
  /// Fades a text's alpha to endAlpha.
  static Tween& Fade(Text& text, float endAlpha, float duration);
  /// Fades a canvas group's alpha to endAlpha.
  static Tween& Fade(CanvasGroup& group, float endAlpha, float duration);
  /// Changes an image's colour (alpha included) to end.
  static Tween& Color(Image& image, Engine::Color end, float duration);
  /// Changes a text's colour (alpha included) to end.
  static Tween& Color(Text& text, Engine::Color end, float duration);
  /// Changes an image's fill amount to end.
  static Tween& FillAmount(Image& image, float end, float duration);
};

}  // namespace Engine
