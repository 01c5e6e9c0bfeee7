#include "game/screens/option_panel.h"

#include "engine/platform/application.h"
#include "game/screens/audio_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/input_manager.h"
#include "game/screens/link_settings.h"
#include "game/screens/rate_us_manager.h"
#include "game/screens/stack_manager.h"

namespace Project::Game {
namespace {
// The click that every option button plays first; false when touch is off and the button must not act.
bool Click(bool touchCheck) {
  if (touchCheck && !InputManager::isTouchAvailable) return false;
  AudioManager::Checked().PlayButtonClickSound();
  return true;
}
}  // namespace

void OptionPanel::OnSettingsButtonPressed() {
  if (Click(true)) StackManager::Checked().SpawnUIScreen("Settings", true);
}

void OptionPanel::OnShopButtonPressed() {
  if (Click(true)) StackManager::Checked().SpawnUIScreen("Shop", true);
}

void OptionPanel::OnSelectLanguageButtonPressed() {
  if (Click(false)) StackManager::Checked().SpawnUIScreen("SelectLanguage", true);
}

void OptionPanel::OnRateButtonPressed() {
  if (!Click(true)) return;
  // The store's in-app review where the scene has it (it asks the store, which needs the network itself);
  // else the store's review page.
  if (RateUsManager* review = RateUsManager::FindExisting()) {
    review->StartReview();
    return;
  }
  if (GameController::Checked().isInternetAvailable()) Engine::Application::OpenURL(LinkSettings::Load().ReviewURL());
}

// The result is ignored, since nothing follows the sound.
void OptionPanel::OnMessagesButtonPressed() { Click(true); }

void OptionPanel::OnShareButtonPressed() { Click(true); }

}  // namespace Project::Game
