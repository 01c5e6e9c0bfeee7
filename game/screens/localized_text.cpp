#include "game/screens/localized_text.h"

#include "engine/core/object.h"
#include "game/screens/localization_extention.h"
#include "game/screens/localization_manager.h"

namespace Project::Game {
namespace {
constexpr float kRefillDelay = 0.01f;  // the manager of a scene that is still being built is ready by then

bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }
}  // namespace

void LocalizedText::OnCreate() { thisText = object().GetComponent<Engine::Text>(); }

void LocalizedText::OnEnable() {
  if (!listening_)
    listening_ = LocalizationManager::OnLanguageChangedEvent.Subscribe(
        [ref = Engine::Ref<LocalizedText>(this)](const std::string&) {
          if (LocalizedText* self = ref.get()) self->Refill();
        });
  // Filled at once when the texts are there, so a screen never shows a frame of the words it was built with.
  if (LocalizationManager::FindExisting()) Refill();
  Invoke("Refill", kRefillDelay, [this] { Refill(); });
}

void LocalizedText::OnDisable() {
  LocalizationManager::OnLanguageChangedEvent.Unsubscribe(listening_);
  listening_ = 0;
}

void LocalizedText::Refill() {
  // Without loaded texts (a bare test scene) the label keeps the English it was built with.
  if (Blank(txtTag) || !LocalizationManager::FindExisting()) return;
  if (Engine::Text* label = thisText.get()) LocalizationExtention::SetLocalizedTextForTag(*label, txtTag, replacers);
}

}  // namespace Project::Game
