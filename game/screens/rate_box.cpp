#include "game/screens/rate_box.h"

#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "game/screens/app_settings.h"
#include "game/screens/audio_manager.h"
#include "game/screens/extention_methods.h"
#include "game/screens/rate_manager.h"

namespace Project::Game {
namespace {
void Click() {
  if (AudioManager* audio = AudioManager::FindExisting()) audio->PlayButtonClickSound();
}
}  // namespace

void RateBox::Show() {
  object().SetActive(true);
  ExtentionMethods::OnWindowLoad(&object());
}

bool RateBox::Shown() const { return object().activeSelf(); }

void RateBox::ClickRateNow() {
  Click();
  Engine::Application::OpenURL(storeUrl.empty() ? AppSettings::Load().StoreDetailsUrl() : storeUrl);
  object().SetActive(false);
}

void RateBox::ClickLater() {
  Click();
  object().SetActive(false);
}

void RateBox::ClickNoThanks() {
  Click();
  if (RateManager* manager = RateManager::FindExisting()) manager->rateOff = true;
  object().SetActive(false);
}

}  // namespace Project::Game
