/*
 * Writes one flag on the shared ApplicationStatus instance, so every button with this component
 * acts on the same switch; without an instance nothing happens.
 */
#include "game/screens/focus_no_call.h"

#include "game/screens/application_status.h"

namespace Project::Game {

void FocusNoCall::NoFocusEventCall() {
  if (ApplicationStatus* status = ApplicationStatus::instance.get()) status->focusCall = false;
}

void FocusNoCall::FocusEventCall() {
  if (ApplicationStatus* status = ApplicationStatus::instance.get()) status->focusCall = true;
}

}  // namespace Project::Game
