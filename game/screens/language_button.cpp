#include "game/screens/language_button.h"

#include "engine/core/object.h"
#include "game/screens/audio_manager.h"
#include "game/screens/input_manager.h"
#include "game/screens/localization_manager.h"

namespace Project::Game {

void LanguageButton::OnCreate() {
  if (!btnLanguage) btnLanguage = object().GetComponent<Engine::Button>();
}

void LanguageButton::SetLangugaeDetail(const Langauge& language) {
  if (Engine::Image* flag = FlagImage.get()) flag->sprite = language.imgFlag;
  LanguageCode = language.LangaugeCode;
  if (Engine::Text* name = txtLanguageName.get()) name->text = language.LanguageName;
}

// The language in use goes first when the screen opens, never while it is open: a button that moved
// under the finger would take the second tap of a double tap for another language.
void LanguageButton::OnStart() { MarkInUse(); }

void LanguageButton::MarkInUse() {
  const LocalizationManager* manager = LocalizationManager::FindExisting();
  Mark(manager ? manager->getCurrentLanguageCode() : std::string(), true);
}

void LanguageButton::OnEnable() {
  // Attached once: a listener added on every enable would switch the language again for each time the
  // screen had been shown.
  if (Engine::Button* button = btnLanguage.get(); button && !attached_) {
    button->AddListener([ref = Engine::Ref<LanguageButton>(this)] {
      if (LanguageButton* self = ref.get()) self->OnClick();
    });
    attached_ = true;
  }
  if (!LanguageCode.empty()) MarkInUse();  // a screen shown again
  if (!listening_)
    listening_ = LocalizationManager::OnLanguageChangedEvent.Subscribe(
        [ref = Engine::Ref<LanguageButton>(this)](const std::string& code) {
          if (LanguageButton* self = ref.get()) self->Mark(code, false);
        });
}

void LanguageButton::OnDisable() {
  LocalizationManager::OnLanguageChangedEvent.Unsubscribe(listening_);
  listening_ = 0;
}

void LanguageButton::OnClick() {
  if (!InputManager::isTouchAvailable) return;
  AudioManager::Checked().PlayButtonClickSound();
  if (LocalizationManager* manager = LocalizationManager::FindExisting()) manager->SetLanguage(LanguageCode);
}

void LanguageButton::Mark(const std::string& code, bool moveFirst) {
  const bool chosen = !code.empty() && code == LanguageCode;
  if (chosen && moveFirst) object().SetSiblingIndex(0);
  if (Engine::Object* mark = checkMarkImage.get()) mark->SetActive(chosen);
}

}  // namespace Project::Game
