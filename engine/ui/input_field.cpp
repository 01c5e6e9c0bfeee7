/*
 * Keeps one line of UTF-8 text and the fitted copy of it that the text component shows. A single
 * shared slot names the focused field; injected text and keys go to that field and are dropped
 * when there is none. Typing and backspace both end in SetText, which applies the limit, refreshes
 * the display and then tells the listeners. Each update calls Show before PlaceCaret, because the
 * caret position uses the width Show measured.
 */
#include "engine/ui/input_field.h"

#include <cstddef>
#include <utility>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
namespace {
// One focus for the whole UI, like the one keyboard it stands for.
Ref<InputField>& FocusSlot() {
  static Ref<InputField> focused;
  return focused;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 when it is broken.
std::size_t SequenceLength(const std::string& s, std::size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte gives the length: 0xC3 gives 2, 0xE2 gives 3, and a stray continuation byte such
  // as 0x80 gives 0. The next line's bounds check must precede the reads of the following bytes.
  std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if (!IsContinuation(static_cast<unsigned char>(s[i + k]))) return 0;
  if (n == 2 && c < 0xC2) return 0;  // overlong
  if (n == 3) {
    unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
    if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) return 0;  // overlong or surrogate
  }
  if (n == 4) {
    unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
    if ((c == 0xF0 && c1 < 0x90) || c > 0xF4 || (c == 0xF4 && c1 >= 0x90)) return 0;  // overlong or too large
  }
  return n;
}

std::size_t CodePoints(const std::string& s) {
  std::size_t n = 0;
  // Each byte that is not a continuation starts a code point, so "é" (C3 A9) counts once.
  for (unsigned char c : s) n += !IsContinuation(c);
  return n;
}

// The first `limit` code points of s (all of it when limit <= 0).
std::string Cut(const std::string& s, int limit) {
  if (limit <= 0) return s;
  std::size_t points = 0, i = 0;
  for (; i < s.size(); ++i) {
    // Stops at the lead byte of the first code point over the limit, so no sequence is split. With
    // limit 2, "aéb" (61 C3 A9 62) stops at index 3 and keeps "aé".
    if (!IsContinuation(static_cast<unsigned char>(s[i])) && points++ == static_cast<std::size_t>(limit)) break;
  }
  return s.substr(0, i);
}
}  // namespace

InputField* InputField::Focused() { return FocusSlot().get(); }

void InputField::InjectText(const std::string& utf8) {
  if (InputField* f = Focused()) f->Type(utf8);
}

void InputField::InjectKey(const std::string& key) {
  InputField* f = Focused();
  if (!f) return;
  if (key == "backspace")
    f->Backspace();
  else if (key == "return" || key == "enter")
    f->DeactivateInputField();
}

void InputField::ActivateInputField() {
  InputField* current = Focused();
  if (current == this) return;
  // The old field ends its edit first, so its onEndEdit listeners run before this field takes the
  // focus.
  if (current) current->DeactivateInputField();
  FocusSlot() = this;
}

void InputField::DeactivateInputField() {
  if (!isFocused()) return;
  // Cleared before Show, which then fits the text as unfocused, and before the listeners, for whom
  // a repeated call returns at once.
  FocusSlot() = nullptr;
  Show();
  onEndEdit.Invoke(text);
}

void InputField::SetText(const std::string& value) {
  std::string next = Cut(value, characterLimit);
  // Compared after the cut, so a value that differs only beyond the limit raises no change notice.
  if (next == text) return;
  text = std::move(next);
  Show();
  onValueChanged.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData&) {
  if (interactable && CanvasGroup::InteractableAt(object())) ActivateInputField();
}

void InputField::OnDisable() {
  // Gives up the focus without raising onEndEdit, unlike DeactivateInputField.
  if (isFocused()) FocusSlot() = nullptr;
}

void InputField::OnUpdate() {
  Show();
  PlaceCaret();
}

void InputField::Show() {
  if (Text* t = textComponent.get()) {
    const bool focused = isFocused();
    // Fitted again only when the text or the focus changed: measuring runs the font.
    if (!shownOnce_ || focused != shownFocused_ || text != shownFor_) {
      const float width = t->object().sizeDelta.x;
      std::string shown = text;
      // Typing happens at the end, so that is what a focused field keeps in view.
      if (width > 0)
        shown = focused ? TextMetrics::FitTail(text, t->fontSize, t->bold, width)
                        : TextMetrics::FitWithEllipsis(text, t->fontSize, t->bold, width);
      // Measures the fitted string, ellipsis included, since PlaceCaret needs the width of what is
      // visible.
      shownWidth_ = TextMetrics::Width(shown, t->fontSize, t->bold);
      shownFor_ = text;
      shownFocused_ = focused;
      shownOnce_ = true;
      t->text = std::move(shown);
    }
  }
  if (Text* p = placeholder.get(); p && p->enabled() != text.empty()) p->SetEnabled(text.empty());
}

void InputField::PlaceCaret() {
  Object* bar = caret.get();
  if (!bar) return;
  // The caret is on for the first kCaretBlink of every two, in unscaled time, so the game's time
  // scale does not affect it.
  const bool on = isFocused() && std::fmod(Time::unscaledTime(), 2 * kCaretBlink) < kCaretBlink;
  if (bar->activeSelf() != on) bar->SetActive(on);
  const Text* t = textComponent.get();
  if (!on || !t) return;
  // After the last character, for the text's alignment in its rectangle.
  const Object& box = t->object();
  // The remainder picks the column: 0 left, 1 centre, 2 right. For a box at x 0, 200 wide, with 60
  // of text, start is -100, -30 or 40, and the text ends at -40, 30 or 100.
  const int column = static_cast<int>(t->alignment) % 3;
  const float left = box.localPosition.x - box.sizeDelta.x / 2;
  const float start = column == 0 ? left : column == 1 ? box.localPosition.x - shownWidth_ / 2
                                                       : left + box.sizeDelta.x - shownWidth_;
  bar->localPosition.x = start + shownWidth_ + bar->sizeDelta.x;
}

void InputField::Type(const std::string& utf8) {
  std::string accepted;
  bool broken = false;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t n = SequenceLength(utf8, i);
    if (n == 0) {
      broken = true;
      // Skips a single byte, so reading resumes at the next valid sequence and the good text
      // around a broken byte is kept.
      ++i;
      continue;
    }
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (n > 1 || (c >= 0x20 && c != 0x7F)) accepted.append(utf8, i, n);  // one line: no control characters
    i += n;
  }
  if (broken) LogError("InputField '" + object().name() + "': dropped typed bytes that are not valid UTF-8");
  if (characterLimit > 0) {
    std::size_t used = CodePoints(text);
    // Returning here also keeps the remaining room above 0, which Cut would take as no limit.
    if (used >= static_cast<std::size_t>(characterLimit)) return;
    accepted = Cut(accepted, characterLimit - static_cast<int>(used));
  }
  if (accepted.empty()) return;
  SetText(text + accepted);
}

void InputField::Backspace() {
  if (text.empty()) return;
  // Steps back from the last byte to its lead byte, so one call removes one whole code point: for
  // "aé" end goes from 2 to 1, leaving "a".
  std::size_t end = text.size() - 1;
  while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end]))) --end;
  SetText(text.substr(0, end));
}

}  // namespace Engine
