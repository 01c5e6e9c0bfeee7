#include "game/screens/sound_button.h"

#include "game/screens/audio_manager.h"
#include "game/screens/input_manager.h"

namespace Project::Game {

void SoundButton::OnStart() {
  firstFrameDone_ = true;
  Listen();
  if (btnSound) btnSound->AddListener([this] { OnClick(); });
  Show(AudioManager::Checked().isSoundEnabled);
}

// A popup that is hidden and shown again must not keep a stale picture or miss the changes in between.
void SoundButton::OnEnable() {
  if (!firstFrameDone_) return;
  Listen();
  Show(AudioManager::Checked().isSoundEnabled);
}

void SoundButton::OnDisable() {
  AudioManager::OnSoundStatusChangedEvent.Unsubscribe(listening_);
  listening_ = 0;
}

void SoundButton::Listen() {
  if (listening_ == 0)
    listening_ = AudioManager::OnSoundStatusChangedEvent.Subscribe([this](bool on) { OnSoundStatusChanged(on); });
}

void SoundButton::OnClick() {
  if (!InputManager::isTouchAvailable) return;
  AudioManager& audio = AudioManager::Checked();
  audio.PlayButtonClickSound();
  audio.ToggleSoundStatus();
}

void SoundButton::OnSoundStatusChanged(bool on) {
  AudioManager::Checked().PlayButtonClickSound();  // heard only when the new state is on
  Show(on);
}

void SoundButton::Show(bool on) {
  if (btnSoundImage) btnSoundImage->sprite = on ? soundOnSprite : soundOffSprite;
}

}  // namespace Project::Game
