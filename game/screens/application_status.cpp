/*
 * Keeps one connectivity flag up to date and turns focus, pause and quit notices into time holds
 * and optional callbacks. CheckInternet is shared by the offline countdown in OnUpdate and by
 * focus gain; while the flag is true, OnUpdate does nothing.
 */
#include "game/screens/application_status.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/screens/game_controller.h"

namespace Project::Game {

void ApplicationStatus::OnCreate() {
  KeepAcrossScenes();
}

void ApplicationStatus::OnStart() {
  internetApp = GameController::isInternetAvailable();
  if (!internetApp) timeRecheckNet = kOfflineStartWait;
}

void ApplicationStatus::OnUpdate() {
  if (internetApp) return;
  // Real time: the network is the device's, and is looked at while game time stands still too.
  timeRecheckNet -= Engine::Time::unscaledDeltaTime();
  // A failed check sets the countdown back to 5 s, so this does not run again on the next frame.
  if (timeRecheckNet <= 0) CheckInternet();
}

void ApplicationStatus::CheckInternet() {
  if (GameController::isInternetAvailable()) {
    Engine::LogInfo("Internet: Yes");
    internetApp = true;
  } else {
    Engine::LogInfo("Internet: Not");
    timeRecheckNet = kRecheckSeconds;
    internetApp = false;
  }
}

void ApplicationStatus::OnApplicationFocus(bool focus) {
  Engine::LogInfo(std::string("focus call: ") + (focusCall ? "True" : "False"));
  // Focus and pause use different hold names, so each handler sets or clears only its own.
  Engine::Time::SetHold(kUnfocusedHold, !focus);
  if (!focus) return;
  // Checked before the callback, so that focusCallback sees the fresh internetApp.
  CheckInternet();
  if (focusCall) {
    Engine::LogInfo("call invoke");
    focusCallback.Invoke();
  }
}

void ApplicationStatus::OnApplicationPause(bool paused) {
  Engine::Time::SetHold(kPausedHold, paused);
  if (paused && pauseCallback) pauseCallback();
}

void ApplicationStatus::OnApplicationQuit() {
  if (quitCallback) quitCallback();
}

}  // namespace Project::Game
