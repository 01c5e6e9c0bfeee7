#include "scenes/pill_label_layout.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace Scenes {
namespace {
constexpr float kMargin = 40;  // the label keeps this much of the pill's width clear

// Kana, hangul and han are about square; everything else about two thirds of the size.
bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60);
}
}  // namespace

float PillLabelLayout::TextWidth(const std::string& text, int fontSize, float room) {
  float width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? lead : lead & (0x7F >> n);
    for (std::size_t k = 1; k < n && i + k < text.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += n;
    width += static_cast<float>(fontSize) * (IsWide(c) ? 1.0f : lead < 0x80 ? 0.66f : 0.7f);
  }
  return std::min(width, room);
}

void PillLabelLayout::Layout() {
  Engine::Text* text = label.get();
  Engine::Object* picture = icon.get();
  if (!text || !picture) return;
  laidOut_ = text->text;
  const float room = std::max(0.0f, pillWidth - kMargin - iconSize - gap);
  const float textWidth = TextWidth(text->text, text->fontSize, room);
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
