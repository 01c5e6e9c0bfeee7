/*
 * Shows the rating box and holds a running game clock while it is up. OnUpdate stops the clock and
 * remembers it in heldClock_; the three answers all end in Hide, which starts it again.
 * TakesBackKey tells other code whether the back key belongs to the box.
 */
#include "game/screens/rate_box.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/ui/input.h"
#include "game/ads/ad_manager.h"
#include "game/board/game_play.h"
#include "game/screens/app_settings.h"
#include "game/screens/audio_manager.h"
#include "game/screens/extention_methods.h"
#include "game/screens/input_manager.h"
#include "game/screens/rate_manager.h"
#include "game/shapes/timer.h"

namespace Project::Game {
namespace {
// Without an audio manager the box still works, only silently.
void Click() {
  if (AudioManager* audio = AudioManager::FindExisting()) audio->PlayButtonClickSound();
}
}  // namespace

void RateBox::Show() {
  object().SetActive(true);
  ExtentionMethods::OnWindowLoad(&object());
}

bool RateBox::Shown() const { return object().activeSelf(); }

bool RateBox::TakesBackKey() {
  const RateManager* manager = RateManager::FindExisting();  // it knows the box, shown or hidden
  const RateBox* box = manager ? manager->rateBox.get() : nullptr;
  // The frame comparison matters to code that asks after the box has closed in the same frame: it
  // would otherwise act on the same key press.
  return box && (box->Shown() || box->backFrame_ == Engine::Time::frameCount());
}

void RateBox::OnUpdate() {
  // The clock may start after the box came up (the box shows as a new game sets up).
  if (GamePlay* play = GamePlay::FindExisting())
    if (Timer* clock = play->timeSlider.get(); clock && clock->IsRunning()) {
      // Only a clock found running is stopped and remembered, so Hide does not restart one that
      // was already paused.
      clock->PauseTimer();
      heldClock_ = clock;
    }
  // Escape is ignored while touch is off or a full-screen ad is up.
  if (Engine::Input::GetKeyDown("escape") && InputManager::isTouchAvailable && !AdManager::FullScreenAdUp()) {
    backFrame_ = Engine::Time::frameCount();
    ClickLater();
  }
}

void RateBox::Hide() {
  object().SetActive(false);
  if (Timer* clock = heldClock_.get()) clock->ResumeTimer();
  heldClock_ = nullptr;
}

void RateBox::ClickRateNow() {
  Click();
  Engine::Application::OpenURL(storeUrl.empty() ? AppSettings::Load().StoreDetailsUrl() : storeUrl);
  Hide();
}

void RateBox::ClickLater() {
  Click();
  Hide();
}

void RateBox::ClickNoThanks() {
  Click();
  // The refusal is kept in the manager, whose ClickPlay checks it before showing the box.
  if (RateManager* manager = RateManager::FindExisting()) manager->rateOff = true;
  Hide();
}

}  // namespace Project::Game
