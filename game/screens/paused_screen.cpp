/*
 * Runs the pause popup over a game. Enabling and disabling the popup stops and restarts the game
 * clock, so the button handlers do not touch the clock themselves. The handlers that change the
 * game or the screen stack do nothing while touch is off.
 */
#include "game/analytics/analytics_connector.h"
#include "game/screens/paused_screen.h"

#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "game/board/game_play.h"
#include "game/board/game_progress_manager.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/audio_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/input_manager.h"
#include "game/screens/link_settings.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/timer.h"

namespace Project::Game {
namespace {
// TIMED and CHALLENGE are the modes whose clock the popup controls; in others OnEnable and
// OnDisable return at once.
bool IsClockMode() {
  const GameMode mode = GameController::gameMode();
  return mode == GameMode::TIMED || mode == GameMode::CHALLENGE;
}

// The clock of the game under the popup; null when that game is gone (the popup went with it).
Timer* GameClock() {
  GamePlay* play = GamePlay::FindExisting();
  return play ? play->timeSlider.get() : nullptr;
}
}  // namespace

void PausedScreen::OnEnable() {
  if (!IsClockMode()) return;
  if (Timer* clock = GameClock()) clock->PauseTimer();
}

void PausedScreen::OnDisable() {
  if (!IsClockMode()) return;
  // Closing the popup may be part of leaving the game, so the clock is looked up afresh here and
  // may be gone.
  if (Timer* clock = GameClock()) clock->ResumeTimer();
}

void PausedScreen::OnCloseButtonPressed() {
  if (!InputManager::isTouchAvailable) return;
  AnalyticsConnector::Track(&AnalyticsConnector::Tracking_ResumeGame);
  AudioManager::Checked().PlayButtonClickSound();
  StackManager::Checked().OnBackButtonPressed();
}

void PausedScreen::OnHomeButtonPressed() {
  if (!InputManager::isTouchAvailable) return;
  PrefKeys::WriteTrueFalse(PrefKeys::OldPlayer, true);
  AudioManager::Checked().PlayButtonClickSound();
  StackManager& stack = StackManager::Checked();
  // The popup has to leave the stack before the game beneath it is closed.
  stack.OnBackButtonPressed();
  stack.CloseGameplay();
}

void PausedScreen::OnResetButtonPressed() {
  if (!InputManager::isTouchAvailable) return;
  AnalyticsConnector::Track(&AnalyticsConnector::Tracking_Reset);
  AudioManager::Checked().PlayButtonClickSound();
  // The saved progress is cleared before the restart, so the new game does not find the old one.
  GameProgressManager::Checked().ClearProgress();
  // While isPlayed is false the spawner may still own a finger hand; it is destroyed here before
  // the restart. Each lookup can come back null, and then nothing is removed.
  if (GamePlay* play = GamePlay::FindExisting(); play && !play->isPlayed)
    if (BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting())
      if (Engine::Object* hand = spawner->GetFingerHand()) hand->Destroy();
  StackManager::Checked().RestartGamePlay();
}

void PausedScreen::OnModesButtonPressed() {
  if (!InputManager::isTouchAvailable) return;
  AudioManager::Checked().PlayButtonClickSound();
  StackManager::Checked().SpawnUIScreen("SelectMode", true);
}

// Unlike the other buttons, this one works without the touch check.
void PausedScreen::OnPrivacyButtonPressed() {
  AudioManager::Checked().PlayButtonClickSound();
  Engine::Application::OpenURL(LinkSettings::Load().PrivacyURL());
}

}  // namespace Project::Game
