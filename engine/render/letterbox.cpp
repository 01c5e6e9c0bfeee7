/*
 * Scales a canvas by the smaller axis ratio and splits the leftover pixels evenly.
 */
#include "engine/render/letterbox.h"

#include <algorithm>


namespace Engine {

Letterbox Letterbox::Fit(int pixelWidth, int pixelHeight, Vec2 canvas) {
  Letterbox box(canvas);
  if (pixelWidth <= 0 || pixelHeight <= 0 || canvas.x <= 0 || canvas.y <= 0) return box;
  // A 1000x1000 target and a 500x250 canvas give scale 2, offsets 0 and 250.
  box.scale_ = std::min(pixelWidth / canvas.x, pixelHeight / canvas.y);
  box.offsetX_ = (pixelWidth - canvas.x * box.scale_) / 2;
  box.offsetY_ = (pixelHeight - canvas.y * box.scale_) / 2;
  return box;
}

Rect Letterbox::Area() const { return {offsetX_, offsetY_, canvas_.x * scale_, canvas_.y * scale_}; }

}  // namespace Engine
