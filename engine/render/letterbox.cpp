#include "engine/render/letterbox.h"

#include <algorithm>

#include "engine/core/canvas_space.h"

namespace Engine {

Letterbox Letterbox::Fit(int pixelWidth, int pixelHeight) {
  Letterbox box;
  if (pixelWidth <= 0 || pixelHeight <= 0) return box;
  box.scale_ = std::min(pixelWidth / CanvasSpace::kWidth, pixelHeight / CanvasSpace::kHeight);
  box.offsetX_ = (pixelWidth - CanvasSpace::kWidth * box.scale_) / 2;
  box.offsetY_ = (pixelHeight - CanvasSpace::kHeight * box.scale_) / 2;
  return box;
}

Rect Letterbox::Area() const {
  return {offsetX_, offsetY_, CanvasSpace::kWidth * scale_, CanvasSpace::kHeight * scale_};
}

}  // namespace Engine
