#pragma once
// InputField: a one-line text field. A click focuses it; while focused it receives typed text through
// InjectText (the window passes on the platform's text input, the automation driver types directly)
// and editing keys through InjectKey. Enter, a touch elsewhere or another field taking focus ends the
// edit. The window starts and stops the platform keyboard by watching Focused(). A text wider than its
// rectangle shows its end while typing (its start otherwise), cut at a character with an ellipsis, and a
// caret, when given, blinks after the last character while the field has the focus.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace Engine {

/// A one-line text entry field.
class InputField : public Component {
 public:
  Ref<Text> textComponent;              ///< shows the text
  Ref<Text> placeholder;                ///< shown (enabled) only while the text is empty
  Ref<Object> caret;                    ///< the text cursor: shown, blinking, after the text while focused
  std::string text;                     ///< the content, UTF-8; setting it directly shows it next frame
  int characterLimit = 0;               ///< most characters (code points) typing may reach; 0 = no limit
  bool interactable = true;             ///< false: a click does not focus it
  Event<std::string> onValueChanged;    ///< the text changed by typing or SetText
  Event<std::string> onEndEdit;         ///< editing ended (Enter, a touch elsewhere, another field focused)

  /// The focused field, or null.
  static InputField* Focused();
  /// Types UTF-8 text into the focused field (control characters and broken UTF-8 are dropped).
  static void InjectText(const std::string& utf8);
  /// Sends an editing key to the focused field: "backspace", or "return" / "enter" to end the edit.
  static void InjectKey(const std::string& key);

  /// Takes the focus (ending another field's edit).
  void ActivateInputField();
  /// Ends the edit, if focused: drops the focus and raises onEndEdit.
  void DeactivateInputField();
  /// True while this field has the focus.
  bool isFocused() const { return Focused() == this; }
  /// Replaces the text (cut to the character limit), raises onValueChanged when it changed, shows it.
  void SetText(const std::string& value);

  /// Fields take pointer notices.
  bool HandlesPointer() const override { return true; }
  /// A click focuses the field.
  void OnPointerClick(PointerEventData&) override;
  /// Shows the current text.
  void OnStart() override { Show(); }
  /// Shows text assigned directly since the last frame, and blinks the caret.
  void OnUpdate() override;
  /// Seconds the caret shows, then hides, while blinking.
  static constexpr double kCaretBlink = 0.53;
  /// A hidden field loses the focus without ending the edit.
  void OnDisable() override;

 private:
  void Show();
  void PlaceCaret();
  void Type(const std::string& utf8);
  void Backspace();

  std::string shownFor_;        // the text the shown text was fitted for
  bool shownFocused_ = false;   // and whether the field had the focus then
  bool shownOnce_ = false;      // the shown text was fitted at least once
  float shownWidth_ = 0;  // width of the shown text, canvas units
};

}  // namespace Engine
