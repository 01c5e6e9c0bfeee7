#include "scenes/pill_label_layout.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/text.h"

namespace Scenes {
namespace {
constexpr float kMargin = 40;  // the label keeps this much of the pill's width clear
}  // namespace

float PillLabelLayout::TextWidth(const std::string& text, int fontSize, bool bold, float room, bool estimate) {
  if (!estimate) return std::min(Engine::TextMetrics::Width(text, fontSize, bold), room);
  return std::min(static_cast<float>(text.size()) * static_cast<float>(fontSize) * 0.66f, room);
}

void PillLabelLayout::Layout() {
  Engine::Text* text = label.get();
  Engine::Object* picture = icon.get();
  if (!text || !picture) return;
  if (!built_) builtWith_ = text->text;
  built_ = true;
  laidOut_ = text->text;
  laidOutSize_ = text->ScaledFontSize();
  const float room = std::max(0.0f, pillWidth - kMargin - iconSize - gap);
  // The text the button was built with, at its designed size, keeps the layout it has always had (an
  // estimate by its length); other texts and sizes are measured, letters being often wider than that.
  const bool designed = text->text == builtWith_ && laidOutSize_ == text->fontSize;
  const float textWidth = TextWidth(text->text, laidOutSize_, text->bold, room, designed);
  const float group = iconSize + gap + textWidth;
  picture->localPosition.x = -group / 2 + iconSize / 2;
  text->object().localPosition.x = -group / 2 + iconSize + gap + textWidth / 2;
  // Centred on its place in the group; shrinks to fit when longer than the room beside the icon.
  text->object().sizeDelta.x = room;
}

void PillLabelLayout::OnUpdate() {
  const Engine::Text* text = label.get();
  if (text && (text->text != laidOut_ || text->ScaledFontSize() != laidOutSize_)) Layout();
}

}  // namespace Scenes
