/*
 * Answers the settings popup's presses: the links are read from LinkSettings at each press and
 * opened by the platform, while closing and the language choice go through the window stack.
 */
#include "game/screens/settings.h"

#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "game/screens/audio_manager.h"
#include "game/screens/link_settings.h"
#include "game/screens/stack_manager.h"

namespace Project::Game {

void Settings::OnRateButtonPressed() {
  AudioManager::Checked().PlayButtonClickSound();
  Engine::Application::OpenURL(LinkSettings::Load().OtherGameURL());
}

void Settings::OnAboutButtonPressed() {
  AudioManager::Checked().PlayButtonClickSound();
  Engine::Application::OpenURL(LinkSettings::Load().aboutURL);
}

void Settings::OnCloseButtonPressed() {
  AudioManager::Checked().PlayButtonClickSound();
  StackManager::Checked().OnBackButtonPressed();
}

void Settings::OnSelectLanguageButtonPressed() {
  StackManager& stack = StackManager::Checked();
  // Popped before the new screen is pushed, since PopWindow takes the top entry and would
  // otherwise return the language screen.
  Engine::Object* old = stack.PopWindow();
  stack.SpawnUIScreen("SelectLanguage", true);
  if (old) old->Destroy();
}

}  // namespace Project::Game
