/*
 * Runs the gameplay bar and the notices that end a game. OnStart fills the countdown, coin and
 * mode texts, and OnUpdate then keeps the coin text on the stored balance, standing aside while
 * the coin popup is counting. ShowRescue records the reason, which the state report also reads,
 * and starts a routine that calls GamePlay's OnGameOver between showing and hiding the alert. The
 * scene references may be empty, so each is tested before use.
 */
#include "game/analytics/analytics_connector.h"
#include "game/screens/game_play_ui.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/platform/application.h"
#include "game/board/game_info.h"
#include "game/screens/application_status.h"
#include "game/coins/coin_controller.h"
#include "game/coins/timer_controller.h"
#include "game/screens/audio_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/input_manager.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/timer.h"
#include "game/screens/localization_manager.h"
#include "game/screens/select_mode.h"

namespace Project::Game {
namespace {
// Online as the last connectivity check found it (the device's own answer in a scene without the watcher).
bool InternetApp() {
  const ApplicationStatus* status = ApplicationStatus::instance.get();
  return status ? status->internetApp : Engine::Application::IsOnline();
}

bool IsClockMode(GameMode mode) { return mode == GameMode::TIMED || mode == GameMode::CHALLENGE; }

// The alert says what ended the game (the English of the language files' lost-game texts).
std::string AlertText(GameOverReason reason) {
  switch (reason) {
    case GameOverReason::TIME_OVER: return LocalizationManager::Localized("txt-time-over", "Time's up!");
    case GameOverReason::BOMB_COUNTER_ZERO: return LocalizationManager::Localized("txt-bomb-blast", "The bomb went off!");
    case GameOverReason::OUT_OF_MOVES: break;
  }
  // Serves OUT_OF_MOVES and also a value outside the enumeration, so there is text to show
  // whatever the reason.
  return LocalizationManager::Localized("txt-no-moves-left", "No moves left");
}
}  // namespace

void GamePlayUI::OnStart() {
  if (Engine::Object* countdown = textTime.get()) {
    // The gift countdown only runs online; offline its text would stand still.
    const bool online = InternetApp();
    countdown->SetActive(online);
    if (online) {
      TimerController& timer = TimerController::Checked();
      timer.SetTimeText(countdown);
      timer.CheckInvoke();
    }
  }
  SetCoinText();
  if (Engine::Text* name = modeText.get()) name->text = ModeTitle(GameController::gameMode());
}

std::string GamePlayUI::ModeTitle(GameMode mode) {
  const GameInfo* info = GameInfo::FindExisting();
  const GameModesInfo* entry = info ? info->Find(mode) : nullptr;
  // GameModeName steps in when there is no game description, no entry for the mode, or an entry
  // with an empty name.
  std::string title = entry && !entry->modeName.empty() ? entry->modeName : GameModeName(mode);
  // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
  // char can hold for bytes above 127.
  std::transform(title.begin(), title.end(), title.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // The capitals apply only to the fallback title; a text found under the mode's tag is not put
  // through toupper here.
  return LocalizationManager::Localized(SelectMode::ModeTag(mode), title);
}

void GamePlayUI::SetCoinText() {
  if (Engine::Text* text = coinText.get()) text->text = std::to_string(CoinController::Checked().GetCoin());
}

void GamePlayUI::OnUpdate() {
  Engine::Text* text = coinText.get();
  // While the popup counts a credit up, the count is the popup's; it ends on the stored balance.
  if (const PopupCoin* popup = popupCoinScript.get(); popup && popup->Counting()) return;
  // The balance is read and formatted only after Moved() reports a change, not in every frame.
  if (!text || !coins_.Moved()) return;
  const std::string stored = std::to_string(CoinController::Checked().GetCoin());
  if (text->text != stored) text->text = stored;
}

void GamePlayUI::OnPauseButtonPressed() {
  if (!InputManager::isTouchAvailable) return;
  AnalyticsConnector::Track(&AnalyticsConnector::Tracking_PauseGame);
  AudioManager::Checked().PlayButtonClickSound();
  StackManager::Checked().SpawnUIScreen("Paused", true);
}

void GamePlayUI::ShowAlert() {
  if (Engine::Object* alert = alertWindow.get()) alert->SetActive(true);
  // A pending close is kept, not restarted: with calls at 0 s and 1.5 s the alert still hides at 2
  // s, so the second call gets only half a second.
  if (!IsInvoking("CloseAlert")) Invoke("CloseAlert", kAlertSeconds, [this] { CloseAlert(); });
}

void GamePlayUI::CloseAlert() {
  if (Engine::Object* alert = alertWindow.get()) alert->SetActive(false);
}

void GamePlayUI::ShowRescue(GameOverReason reason) {
  currentGameOverReson = reason;
  StartRoutine(ShowRescueScreen(reason));
}

Engine::Routine GamePlayUI::ShowRescueScreen(GameOverReason reason) {
  // The clock stops before the first wait, so the half second before the alert does not run off
  // the player's time.
  if (IsClockMode(GameController::gameMode()))
    if (Timer* clock = GamePlay::Checked().timeSlider.get()) clock->PauseTimer();
  co_await Engine::WaitForSeconds{0.5};
  if (Engine::Object* alert = alertWindow.get()) {
    alert->SetActive(true);
    if (auto* text = alert->GetComponentInChildren<Engine::Text>()) text->text = AlertText(reason);
  }
  // Runs with or without an alert window, and while the alert is still up. The alert goes 0.5 +
  // 1.5 = 2 s after ShowRescue. It is looked up again after the wait because the window may be
  // gone by then.
  GamePlay::Checked().OnGameOver();
  co_await Engine::WaitForSeconds{1.5};
  if (Engine::Object* alert = alertWindow.get()) alert->SetActive(false);
}

void GamePlayUI::ClaimCoinButtonClick() {
  if (PopupCoin* popup = popupCoinScript.get()) popup->SetPopupData(true, LocalizationManager::Localized("txt-special-gift", "SPECIAL GIFT"), kGiftCoins);
}

}  // namespace Project::Game
