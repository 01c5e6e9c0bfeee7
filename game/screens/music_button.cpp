/*
 * Keeps a button's picture in step with the shared music switch. A press only asks AudioManager to
 * toggle; the picture changes through the event subscribed to in OnEnable.
 */
#include "game/screens/music_button.h"

#include "game/screens/audio_manager.h"
#include "game/screens/input_manager.h"

namespace Project::Game {

void MusicButton::OnEnable() {
  listening_ = AudioManager::OnMusicStatusChangedEvent.Subscribe([this](bool on) { Show(on); });
  // Changes made while the button was disabled were not heard, so the current state is read here.
  Show(AudioManager::Checked().isMusicEnabled);
}

void MusicButton::OnStart() {
  if (btnMusic) btnMusic->AddListener([this] { OnClick(); });
}

void MusicButton::OnDisable() {
  // The listener captures this, so it must not outlast the component.
  AudioManager::OnMusicStatusChangedEvent.Unsubscribe(listening_);
  listening_ = 0;
}

void MusicButton::OnClick() {
  if (!InputManager::isTouchAvailable) return;
  AudioManager& audio = AudioManager::Checked();
  audio.PlayButtonClickSound();
  audio.ToggleMusicStatus();
}

void MusicButton::Show(bool on) {
  if (btnMusicImage) btnMusicImage->sprite = on ? musicOnSprite : musicOffSprite;
}

}  // namespace Project::Game
