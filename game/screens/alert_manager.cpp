/*
 * Switches a panel between a pulsing alert and the coin balance. Both the countdown's event and
 * the start go through CheckStatus, which combines the notice with connectivity. The pulse keeps
 * itself going: each sequence, when complete, schedules a delayed call that starts the next.
 * pulsing_ prevents a second chain, and pulseRound_ marks which chain a delayed call belongs to.
 */
#include "game/screens/alert_manager.h"

#include <string>

#include "engine/core/tweens.h"
#include "engine/platform/application.h"
#include "game/screens/application_status.h"
#include "game/coins/coin_controller.h"
#include "game/coins/timer_controller.h"
#include "game/foundation/delay_function_helper.h"

namespace Project::Game {
namespace {
// Online as the last connectivity check found it (the device's own answer in a scene without the watcher).
bool InternetApp() {
  const ApplicationStatus* status = ApplicationStatus::instance.get();
  return status ? status->internetApp : Engine::Application::IsOnline();
}
}  // namespace


void AlertManager::OnStart() {
  TimerController& timer = TimerController::Checked();
  listening_ = timer.endCountDown.Subscribe([this](bool status) { CheckStatus(status); });
  // The subscription reports only later notices, so a countdown that is already over is picked up
  // here: not counting gives status true.
  CheckStatus(!timer.stillCountDown);
}

void AlertManager::OnDisable() {
  if (TimerController* timer = TimerController::FindExisting()) timer->endCountDown.Unsubscribe(listening_);
  listening_ = 0;
  pulsing_ = false;
  ++pulseRound_;
}

void AlertManager::CheckStatus(bool status) {
  Engine::Object* alert = freeAlert.get();
  if (InternetApp() && status) {
    if (alert) alert->SetActive(true);
    if (Engine::Object* panel = coinPanel.get()) panel->SetActive(false);
    // A second notice while pulsing must not start a second, overlapping pulse.
    if (!pulsing_) {
      pulsing_ = true;
      FreeAlertAnimation();
    }
    return;
  }
  pulsing_ = false;
  ++pulseRound_;
  if (alert) {
    // The tweens go first, since a pulse still running would overwrite the scale of 1 set next.
    Engine::Tweens::Kill(*alert);
    alert->localScale = {1, 1, 1};
    alert->SetActive(false);
  }
  if (Engine::Object* panel = coinPanel.get()) panel->SetActive(true);
  if (Engine::Text* text = coinText.get()) text->text = std::to_string(CoinController::Checked().GetCoin());
}

void AlertManager::FreeAlertAnimation() {
  Engine::Object* alert = freeAlert.get();
  if (!alert || !pulsing_) return;
  Engine::Tween& pulse = Engine::Tweens::Sequence();
  pulse.Append(Engine::Tweens::Scale(*alert, 0.5f, 0.5f));
  pulse.Append(Engine::Tweens::Scale(*alert, 1.1f, 0.5f));
  pulse.Append(Engine::Tweens::Scale(*alert, 1.0f, 0.5f));
  pulse.SetTarget(alert->handle());
  // The round is copied when the pulse starts. If a pulse of round 0 is resting when the alert
  // stops, the round becomes 1; should a new pulse start before that rest ends, the old call finds
  // 0 against 1 and does nothing. The Ref covers a manager destroyed during the rest.
  pulse.OnComplete([ref = Engine::Ref<AlertManager>(this), round = pulseRound_] {
    DelayFunctionHelper::Checked().delayFunction(
        [ref, round] {
          if (AlertManager* self = ref.get(); self && self->pulseRound_ == round) self->FreeAlertAnimation();
        },
        kPulseRest);
  });
}

}  // namespace Project::Game
