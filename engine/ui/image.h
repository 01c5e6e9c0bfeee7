#pragma once
// Image: draws a sprite (or a plain rectangle when there is none) over its object's rectangle, tinted
// by a colour with alpha, optionally cut by a fill amount.
#include "engine/core/math_types.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Engine {

/// How a filled image is cut.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

/// A picture element of the UI.
class Image : public Drawable {
 public:
  const Sprite* sprite = nullptr;        ///< picture; null draws a plain rectangle of the colour
  Color color{1, 1, 1, 1};               ///< tint and alpha
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1.0f;               ///< 0..1 part shown when fillMethod is not None
  int fillOrigin = 0;                    ///< horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
  bool fillClockwise = true;             ///< direction of a radial fill
  bool raycastTarget = true;             ///< the pointer can hit this image
  bool preserveAspect = false;           ///< fit the sprite inside the rectangle keeping its proportions
  /// Shows nothing (no sprite and fully transparent) when true; a convenience for "no sprite, alpha 0".
  bool IsInvisible() const { return color.a <= 0.0f; }
  /// Adds the picture (plain, nine-sliced, cut or radially filled) over the object's rectangle.
  void AddDrawCommands(DrawContext& context) const override;
};

}  // namespace Engine
