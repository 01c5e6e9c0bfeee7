#include "engine/ui/image.h"

#include <algorithm>
#include <utility>

#include "engine/render/draw_context.h"

namespace Engine {
namespace {

// The largest rectangle of the sprite's proportions that fits in the area, centred.
Rect FitAspect(Rect area, const Sprite& s) {
  if (s.width <= 0 || s.height <= 0 || area.w <= 0 || area.h <= 0) return area;
  float k = std::min(area.w / s.width, area.h / s.height);
  float w = s.width * k, h = s.height * k;
  return {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
}

// Horizontal and vertical fills cut the drawn area and the picture alike; false when nothing is left.
bool CutLinear(DrawCommand& c, FillMethod method, float amount, int origin) {
  float f = std::clamp(amount, 0.0f, 1.0f);
  if (f <= 0) return false;
  if (method == FillMethod::Horizontal) {
    if (origin == 1) {
      c.local.x += c.local.w * (1 - f);
      c.source.x += c.source.w * (1 - f);
    }
    c.local.w *= f;
    c.source.w *= f;
  } else {
    // y is up in local space and down on the page: the bottom of the area is the bottom of the picture.
    if (origin == 1) c.local.y += c.local.h * (1 - f);
    else c.source.y += c.source.h * (1 - f);
    c.local.h *= f;
    c.source.h *= f;
  }
  return true;
}

}  // namespace

void Image::AddDrawCommands(DrawContext& context) const {
  const Vec2 size = context.size();
  float a = color.a * context.alpha();
  if (a <= 0 || size.x == 0 || size.y == 0) return;
  DrawCommand c;
  c.transform = context.transform();
  c.local = {-size.x / 2, -size.y / 2, size.x, size.y};
  c.sprite = sprite && sprite->page >= 0 ? sprite : nullptr;
  c.color = {color.r, color.g, color.b, a};
  if (c.sprite) {
    c.source = c.sprite->source;
    if (preserveAspect) c.local = FitAspect(c.local, *c.sprite);
  }
  switch (fillMethod) {
    case FillMethod::None:
      if (c.sprite && c.sprite->border > 0) c.kind = DrawKind::NineSlice;
      break;
    case FillMethod::Horizontal:
    case FillMethod::Vertical:
      if (!CutLinear(c, fillMethod, fillAmount, fillOrigin)) return;
      break;
    case FillMethod::Radial360:
      if (fillAmount <= 0) return;
      if (fillAmount < 1) {
        c.kind = DrawKind::Radial;
        c.fillAmount = fillAmount;
        c.fillOrigin = fillOrigin;
        c.fillClockwise = fillClockwise;
      }
      break;
  }
  context.Add(std::move(c));
}

}  // namespace Engine
