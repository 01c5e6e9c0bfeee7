#pragma once
// DrawCommand: one item of a frame's draw list, in canvas space (centre origin, y up). The list is built
// from the object tree first and drawn afterwards, so building can be measured and tested on its own.
#include <string>

#include "engine/core/math_types.h"
#include "engine/render/sprite.h"
#include "engine/render/text_anchor.h"

namespace Engine {

/// What a draw command draws.
enum class DrawKind { Quad, NineSlice, Radial, Text };

/// One thing to draw, with everything resolved from the tree (transform, size, alpha, fill cut).
struct DrawCommand {
  DrawKind kind = DrawKind::Quad;
  Affine2 transform;              ///< the object's local space to canvas space
  Rect local;                     ///< drawn area in local space: x, y = lower-left corner (y up)
  const Sprite* sprite = nullptr; ///< picture; null draws a plain rectangle
  Rect source;                    ///< pixels of the atlas page (top-left origin)
  Color color;                    ///< tint; alpha includes every fade above (a canvas group)
  float fillAmount = 1;           ///< radial fill: part of the turn shown
  int fillOrigin = 0;             ///< radial fill: 0 bottom, 1 right, 2 top, 3 left
  bool fillClockwise = true;      ///< radial fill: direction
  std::string text;               ///< text: UTF-8 content
  int fontSize = 0;               ///< text: size in canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;  ///< text: place inside local
  bool bold = false;              ///< text: bold face
  bool wrap = false;              ///< text: wrap at local.w
  int minFontSize = 0;            ///< text: shrinks to fit local down to this size; 0 never shrinks
  /// Equal commands draw equal pixels (the window skips a frame whose list is unchanged).
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

}  // namespace Engine
