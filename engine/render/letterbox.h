#pragma once
// Letterbox: where the design canvas sits in a render target of any size. The canvas is scaled to fit
// whole and centred; the bars left over stay empty.
#include "engine/core/canvas_space.h"
#include "engine/core/math_types.h"

namespace Engine {

/// Maps screen-form canvas units (top-left origin, y down) to target pixels and back.
class Letterbox {
 public:
  /// Identity: the target is exactly the current runtime's canvas.
  Letterbox() : Letterbox(CanvasSpace::Size()) {}
  /// Identity: the target is exactly a canvas of that size.
  explicit Letterbox(Vec2 canvas) : canvas_(canvas) {}
  /// The fit of the current runtime's canvas into a target of that many pixels.
  static Letterbox Fit(int pixelWidth, int pixelHeight) { return Fit(pixelWidth, pixelHeight, CanvasSpace::Size()); }
  /// The fit of a canvas of that size into a target of that many pixels.
  static Letterbox Fit(int pixelWidth, int pixelHeight, Vec2 canvas);
  /// The canvas size in canvas units.
  Vec2 canvas() const { return canvas_; }
  /// Target pixels per canvas unit.
  float scale() const { return scale_; }
  /// Canvas point (screen form) to target pixel.
  Vec2 ToPixels(Vec2 canvas) const { return {offsetX_ + canvas.x * scale_, offsetY_ + canvas.y * scale_}; }
  /// Target pixel to canvas point (screen form); points on the bars land outside the canvas.
  Vec2 ToCanvas(Vec2 pixel) const { return {(pixel.x - offsetX_) / scale_, (pixel.y - offsetY_) / scale_}; }
  /// The canvas area in target pixels.
  Rect Area() const;

 private:
  Vec2 canvas_;
  float scale_ = 1;
  float offsetX_ = 0;
  float offsetY_ = 0;
};

}  // namespace Engine
