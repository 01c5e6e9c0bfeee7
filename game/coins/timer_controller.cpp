/*
 * Runs two mutually exclusive countdowns from stored end times: each check subtracts the current
 * time from the end, so skipped checks lose nothing. OnUpdate drives the checks, and restarting
 * either countdown clears the other's flag. Listeners learn of an end through the events, which
 * are raised after the flags are settled.
 */
#include "game/coins/timer_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "game/screens/application_status.h"

namespace Project::Game {
namespace {
// Online as the last connectivity check found it (the device's own answer in a scene without the watcher).
bool InternetApp() {
  const ApplicationStatus* status = ApplicationStatus::instance.get();
  return status ? status->internetApp : Engine::Application::IsOnline();
}
}  // namespace

// Unscaled time runs on under adverts and without focus, and never jumps with the device's clock.
double TimerController::Now() { return Engine::Time::unscaledTime(); }

void TimerController::OnCreate() {
  // A copy that is not kept must not start a countdown.
  if (!KeepAcrossScenes()) return;
  stillCountDown = true;
  timeStartMain = Now();
  timeToFinishMain = timeStartMain + kMainSeconds;
  timeCountDown = kMainSeconds;
}

void TimerController::OnUpdate() {
  // Offline, the label stands still but the end time does not move: with 240 seconds left and 600
  // seconds offline, the first check online finds -360 and ends the countdown at once.
  if (InternetApp()) CountDownTime();
}

void TimerController::CountDownTime() {
  if (stillCountDown) {
    timeCountDown = timeToFinishMain - Now();
    if (timeCountDown <= 0) {
      // Cleared before the event, so a listener that restarts a countdown from inside it is not
      // undone here.
      stillCountDown = false;
      ShowTime("00:00");
      endCountDown.Invoke(true);
    } else {
      ShowTime(CustomTimeSpanToString(timeCountDown));
    }
  }
  if (stillCountDownExtra) {
    timeCountDownExtra = timetoFinishExtra - Now();
    if (timeCountDownExtra > 0) return;
    stillCountDownExtra = false;
    endCountDownExtra.Invoke(true);
  }
}

void TimerController::ResetCountDown() {
  stillCountDownExtra = false;
  stillCountDown = true;
  timeStartMain = Now();
  timeToFinishMain = timeStartMain + kMainSeconds;
  timeCountDown = kMainSeconds;
  ShowTime(CustomTimeSpanToString(timeCountDown));
  Engine::LogInfo("TimerController: main countdown restarted");
  endCountDown.Invoke(false);
}

void TimerController::ResetCountDownExtra() {
  stillCountDown = false;
  stillCountDownExtra = true;
  timeStartExtra = Now();
  timetoFinishExtra = timeStartExtra + kExtraSeconds;
  timeCountDownExtra = kExtraSeconds;
  Engine::LogInfo("TimerController: extra countdown restarted");
}

void TimerController::CheckInvoke() {
  if (stillCountDown) return;
  if (Engine::Text* text = timeText.get()) {
    text->text = "00:00";
    Engine::LogInfo("Check Invoke: " + text->text);
  }
  endCountDown.Invoke(true);
}

void TimerController::SetTimeText(Engine::Object* textObject) {
  timeText = textObject ? textObject->GetComponent<Engine::Text>() : nullptr;
  if (Engine::Text* text = timeText.get()) Engine::LogInfo("setup time: " + text->text);
}

// 299.98 gives 04:59 and 3725 gives 02:05; below one second it already reads 00:00.
std::string TimerController::CustomTimeSpanToString(double seconds) {
  // The span's minutes and seconds parts, as a time span gives them (whole seconds, hours dropped).
  const long long whole = static_cast<long long>(std::floor(std::max(0.0, seconds)));
  char out[16];
  std::snprintf(out, sizeof out, "%02lld:%02lld", whole / 60 % 60, whole % 60);
  return out;
}

double TimerController::MainSecondsLeft() const {
  // Worked out from the end time, not from timeCountDown, which stands still while offline; 0
  // means the time has run out but the end is not raised yet.
  return stillCountDown ? std::max(0.0, timeToFinishMain - Now()) : -1;
}

double TimerController::ExtraSecondsLeft() const {
  return stillCountDownExtra ? std::max(0.0, timetoFinishExtra - Now()) : -1;
}

void TimerController::ShowTime(const std::string& text) {
  // Called on every check, but the label is written only when its text changes, about once a
  // second.
  if (Engine::Text* label = timeText.get(); label && label->text != text) label->text = text;
}

}  // namespace Project::Game
