/*
 * Ties a toggle to one of two AccessSettings flags, chosen by kind. Enabling copies the stored
 * flag into the toggle and then subscribes to its changes. A flip is compared with the stored flag
 * and written back only when it differs.
 */
#include "game/screens/access_switch.h"

#include "game/foundation/access_settings.h"
#include "game/screens/audio_manager.h"
#include "game/screens/input_manager.h"

namespace Project::Game {

bool AccessSwitch::Stored() const {
  return kind == Kind::Marks ? AccessSettings::Marks() : AccessSettings::ReducedMotion();
}

void AccessSwitch::OnEnable() {
  Engine::Toggle* element = toggle.get();
  if (!element) return;
  element->SetIsOnWithoutNotify(Stored());
  flips_ = element->onValueChanged.Subscribe([this](bool on) { Flipped(on); });
}

void AccessSwitch::OnDisable() {
  if (Engine::Toggle* element = toggle.get()) element->onValueChanged.Unsubscribe(flips_);
  // The token belongs to the subscription just dropped; the next OnEnable stores a new one.
  flips_ = 0;
}

void AccessSwitch::Flipped(bool on) {
  if (!InputManager::isTouchAvailable || on == Stored()) return;
  if (AudioManager* audio = AudioManager::FindExisting()) audio->PlayButtonClickSound();
  if (kind == Kind::Marks)
    AccessSettings::SetMarks(on);
  else
    AccessSettings::SetReducedMotion(on);
}

}  // namespace Project::Game
