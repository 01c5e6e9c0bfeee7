#include "engine/ui/text.h"

#include <algorithm>

#include "engine/render/draw_context.h"

namespace Engine {

void Text::AddDrawCommands(DrawContext& context) const {
  const Vec2 size = context.size();
  float a = color.a * context.alpha();
  if (a <= 0 || text.empty() || fontSize <= 0) return;
  DrawCommand& c = context.Emit();
  c.kind = DrawKind::Text;
  c.transform = context.transform();
  c.local = {-size.x / 2, -size.y / 2, size.x, size.y};
  c.color = {color.r, color.g, color.b, a};
  c.text = text;
  c.fontSize = fontSize;
  c.alignment = alignment;
  c.bold = bold;
  c.wrap = wrap;
  if (shrinkToFit) c.minFontSize = minFontSize > 0 ? std::min(minFontSize, fontSize) : std::max(1, fontSize * 3 / 5);
}

}  // namespace Engine
