/*
 * Keeps the main countdown's running flag and reports its restart and end through one event.
 * CheckInvoke does nothing while the flag that ResetCountDown sets is still up.
 */
#include "game/coins/timer_controller.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace Project::Game {

void TimerController::OnCreate() { KeepAcrossScenes(); }

void TimerController::ResetCountDownExtra() { Engine::LogInfo("TimerController: extra countdown restarted"); }

void TimerController::ResetCountDown() {
  stillCountDown = true;
  Engine::LogInfo("TimerController: main countdown restarted");
  // Raised after the flag is set, so a listener that calls CheckInvoke returns at once.
  endCountDown.Invoke(false);
}

void TimerController::SetTimeText(Engine::Object* textObject) {
  // A null object empties the reference; CheckInvoke then skips the text but still raises the
  // event.
  timeText = textObject ? textObject->GetComponent<Engine::Text>() : nullptr;
  if (Engine::Text* text = timeText.get()) Engine::LogInfo("setup time: " + text->text);
}

void TimerController::CheckInvoke() {
  if (stillCountDown) return;
  if (Engine::Text* text = timeText.get()) {
    text->text = "00:00";
    Engine::LogInfo("Check Invoke: " + text->text);
  }
  endCountDown.Invoke(true);
}

}  // namespace Project::Game
