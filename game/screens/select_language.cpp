/*
 * Fills the language screen once on start, copying the template button for each language marked
 * available, and closes it through the window stack.
 */
#include "game/screens/select_language.h"

#include "engine/core/object.h"
#include "engine/ui/grid_layout.h"
#include "game/screens/audio_manager.h"
#include "game/screens/input_manager.h"
#include "game/screens/language_button.h"
#include "game/screens/localization_manager.h"
#include "game/screens/stack_manager.h"

namespace Project::Game {

void SelectLanguage::OnStart() {
  Engine::Object* content = langaugeSelectionContent.get();
  const LocalizationManager* manager = LocalizationManager::FindExisting();
  // Without a template, a content object or an existing manager, no buttons are made.
  if (!LangaugeButtonTemplate || !content || !manager) return;
  for (const Langauge& language : manager->LanguageList) {
    if (!language.isAvailable) continue;
    Engine::Object& copy = Engine::Instantiate(LangaugeButtonTemplate, content);
    copy.SetName("btn-" + language.LanguageName);
    copy.localScale = {1, 1, 1};
    if (LanguageButton* button = copy.GetComponent<LanguageButton>()) button->SetLangugaeDetail(language);
    copy.SetActive(true);
  }
  // Laid out once after the loop, so the grid places the whole set of copies together.
  if (auto* grid = content->GetComponent<Engine::GridLayout>()) grid->Layout();
}

void SelectLanguage::OnCloseButtonPressed() {
  // While touches are off the press is dropped before the click sound.
  if (!InputManager::isTouchAvailable) return;
  AudioManager::Checked().PlayButtonClickSound();
  StackManager::Checked().OnBackButtonPressed();
}

}  // namespace Project::Game
