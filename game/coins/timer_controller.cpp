#include "game/coins/timer_controller.h"

#include "engine/core/log.h"

namespace Project::Game {

void TimerController::OnCreate() { KeepAcrossScenes(); }

void TimerController::CheckInvoke() {
  if (!stillCountDown) endCountDown.Invoke(true);
}

void TimerController::ResetCountDownExtra() { Engine::LogInfo("TimerController: extra countdown restarted"); }

}  // namespace Project::Game
