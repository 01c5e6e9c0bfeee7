#include "game/screens/background_music.h"

#include "game/screens/audio_manager.h"
#include "engine/audio/audio_clip.h"
#include "game/screens/game_sounds.h"

namespace Project::Game {

void BackgroundMusic::OnCreate() { CurrentAudioSource = GetComponent<Engine::AudioSource>(); }

void BackgroundMusic::OnEnable() {
  listening_ = AudioManager::OnMusicStatusChangedEvent.Subscribe([this](bool on) { OnMusicStatusChanged(on); });
}

void BackgroundMusic::OnDisable() {
  AudioManager::OnMusicStatusChangedEvent.Unsubscribe(listening_);
  listening_ = 0;
}

void BackgroundMusic::OnStart() {
  Invoke("StartMusic", kStartDelay, [this] { StartMusic(); });
}

void BackgroundMusic::StartMusic() {
  startReached_ = true;
  // The music is made over the first frames; a machine too slow to have finished it by now finishes it here.
  if (BGMusicMain && BGMusicMain->frames() == 0 && GameSounds::HasPending()) GameSounds::FinishPending();
  if (!AudioManager::Checked().isMusicEnabled) return;
  if (CurrentAudioSource && !CurrentAudioSource->isPlaying()) PlayFromStart();
}

void BackgroundMusic::PlayFromStart() {
  CurrentAudioSource->clip = BGMusicMain;
  CurrentAudioSource->loop = true;
  CurrentAudioSource->Play();
}

void BackgroundMusic::OnMusicStatusChanged(bool on) {
  Engine::AudioSource* source = CurrentAudioSource.get();
  if (!source) return;
  if (!on) {
    if (source->isPlaying()) source->Pause();
    return;
  }
  if (source->isPlaying()) return;
  source->UnPause();
  // Music that was off at the start has never been given its clip: start it now rather than stay silent.
  if (!source->isPlaying() && startReached_ && BGMusicMain) PlayFromStart();
}

}  // namespace Project::Game
