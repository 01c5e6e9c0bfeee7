/*
 * Binds a toggle to the sound or music state held by AudioManager, chosen by kind. Two
 * subscriptions run while it is enabled: the manager's notice updates the toggle, and the toggle's
 * flips go to the manager.
 */
#include "game/screens/audio_switch.h"

#include "game/screens/audio_manager.h"
#include "game/screens/input_manager.h"

namespace Project::Game {

Engine::Event<bool>& AudioSwitch::Notice() const {
  return kind == Kind::Sound ? AudioManager::OnSoundStatusChangedEvent : AudioManager::OnMusicStatusChangedEvent;
}

bool AudioSwitch::Stored() const {
  const AudioManager& audio = AudioManager::Checked();
  return kind == Kind::Sound ? audio.isSoundEnabled : audio.isMusicEnabled;
}

void AudioSwitch::OnEnable() {
  Engine::Toggle* element = toggle.get();
  if (!element) return;
  element->SetIsOnWithoutNotify(Stored());
  listening_ = Notice().Subscribe([this](bool on) {
    // Set without notifying, so a change reported by the manager does not come back through
    // Flipped as a new flip.
    if (Engine::Toggle* t = toggle.get()) t->SetIsOnWithoutNotify(on);
  });
  flips_ = element->onValueChanged.Subscribe([this](bool on) { Flipped(on); });
}

void AudioSwitch::OnDisable() {
  Notice().Unsubscribe(listening_);
  if (Engine::Toggle* element = toggle.get()) element->onValueChanged.Unsubscribe(flips_);
  listening_ = flips_ = 0;
}

void AudioSwitch::Flipped(bool on) {
  // The toggle calls below take no target value, so a flip that already equals the stored state
  // must stop here.
  if (!InputManager::isTouchAvailable || on == Stored()) return;
  AudioManager& audio = AudioManager::Checked();
  audio.PlayButtonClickSound();
  if (kind == Kind::Sound)
    audio.ToggleSoundStatus();
  else
    audio.ToggleMusicStatus();
}

}  // namespace Project::Game
