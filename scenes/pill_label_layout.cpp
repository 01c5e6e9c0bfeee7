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
  const float room = std::max(0.0f, pillWidth - kMargin - iconSize - gap);
  // The text the button was built with keeps the layout it has always had (an estimate by its length);
  // the texts of other languages are measured, their letters being often wider than that estimate.
  const float textWidth = TextWidth(text->text, text->fontSize, text->bold, room, text->text == builtWith_);
  const float group = iconSize + gap + textWidth;
  picture->localPosition.x = -group / 2 + iconSize / 2;
  text->object().localPosition.x = -group / 2 + iconSize + gap + textWidth / 2;
  // Centred on its place in the group; shrinks to fit when longer than the room beside the icon.
  text->object().sizeDelta.x = room;
}

void PillLabelLayout::OnUpdate() {
  const Engine::Text* text = label.get();
  if (text && text->text != laidOut_) Layout();
}

}  // namespace Scenes
