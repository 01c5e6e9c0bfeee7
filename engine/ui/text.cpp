#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/draw_context.h"
#include "engine/render/text_metrics.h"

namespace Engine {
namespace {
float ScaleOf(const Text& t) { return t.object().runtime().context().textScale(); }
}  // namespace

int Text::ScaledFontSize() const {
  const float scaled = static_cast<float>(fontSize) * ScaleOf(*this);
  // A one-line text grows no taller than its box, so it never reaches into the line above or below;
  // it is never made smaller than designed for that.
  const float height = object().sizeDelta.y;
  const float limit = !wrap && height > 0 ? std::max(static_cast<float>(fontSize), std::min(scaled, height)) : scaled;
  return std::max(1, static_cast<int>(std::lround(limit)));
}

int Text::FitFloor() const {
  if (shrinkToFit) return minFontSize > 0 ? std::min(minFontSize, fontSize) : std::max(1, fontSize * 3 / 5);
  // A text that keeps its size as designed may still give back what the larger-text setting added.
  return ScaleOf(*this) > 1 ? fontSize : 0;
}

bool Text::FitsItsBox() const {
  if (text.empty() || fontSize <= 0) return true;
  const float width = object().sizeDelta.x;
  const int floor = FitFloor();
  // Shrinking needs a rectangle to fit; without one the text is drawn at its scaled size.
  const int size = floor > 0 && width > 0 ? floor : ScaledFontSize();
  constexpr float kSlack = 1;  // rounding of the drawn pixel sizes
  if (!wrap) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
      if (TextMetrics::Width(line, size, bold) > width + kSlack) return false;
    return true;
  }
  std::istringstream words(text);
  for (std::string word; words >> word;)
    if (TextMetrics::Width(word, size, bold) > width + kSlack) return false;
  return true;
}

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
  c.fontSize = ScaledFontSize();
  c.alignment = alignment;
  c.bold = bold;
  c.wrap = wrap;
  c.minFontSize = FitFloor();
}

}  // namespace Engine
