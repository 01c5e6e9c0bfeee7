/*
 * Plays one-shot effects while sound is on, and holds the sound and music switches. OnEnable loads
 * both from the preferences, and the toggles flip, store and announce them. The one-shot methods
 * go through PlayOnce, which tests the switch, the clip and the source.
 */
#include "game/analytics/analytics_connector.h"
#include "game/screens/audio_manager.h"

#include "engine/platform/prefs.h"
#include "game/foundation/pref_keys.h"

namespace Project::Game {
namespace {
// The store keeps the inverse of a switch: 1 means off.
bool ReadSwitch(const char* key, int offWhenMissing) {
  // The fallback is in the stored form too, so a fallback of 0 means on when the key is missing.
  return Engine::Prefs::Current().GetInt(key, offWhenMissing) == 0;
}
void StoreSwitch(const char* key, bool on) { Engine::Prefs::Current().SetInt(key, on ? 0 : 1); }
}  // namespace

void AudioManager::OnEnable() {
  isSoundEnabled = ReadSwitch(PrefKeys::IsSoundEnabled, PrefKeys::IsSoundEnabledDefault);
  isMusicEnabled = ReadSwitch(PrefKeys::IsMusicEnabled, PrefKeys::IsMusicEnabledDefault);
  if (!isSoundEnabled) OnSoundStatusChangedEvent.Invoke(false);
  if (!isMusicEnabled) OnMusicStatusChangedEvent.Invoke(false);
}

void AudioManager::PlayOnce(const Clip& clip) {
  if (isSoundEnabled && clip && audioSource) audioSource->PlayOneShot(clip);
}

void AudioManager::PlayButtonClickSound() { PlayOnce(clickSound); }

void AudioManager::PlayStartButtonSound() { PlayOnce(startButtonSound); }

void AudioManager::PlayOnShot(const Clip& clip) { PlayOnce(clip); }

void AudioManager::PlayGameOverSound() {
  if (!isSoundEnabled) return;
  PlayOnce(gameOverSound);
  // The second part plays by itself, not through PlayOnce; the return above keeps it from being
  // scheduled while sound is off.
  Invoke("BlockOverSound", kBlockOverDelay, [this] {
    if (!blockOverSound) return;
    blockOverSound->volume = kBlockOverVolume;
    blockOverSound->Play();
  });
}

void AudioManager::ToggleSoundStatus() {
  const bool wasOn = isSoundEnabled;
  isSoundEnabled = !wasOn;
  StoreSwitch(PrefKeys::IsSoundEnabled, isSoundEnabled);
  // The field and the preference are already updated, so a listener that reads either gets the new
  // value.
  OnSoundStatusChangedEvent.Invoke(isSoundEnabled);
  AnalyticsConnector::Track(isSoundEnabled ? &AnalyticsConnector::Tracking_SoundOn : &AnalyticsConnector::Tracking_SoundOff);
}

void AudioManager::ToggleMusicStatus() {
  isMusicEnabled = !isMusicEnabled;
  StoreSwitch(PrefKeys::IsMusicEnabled, isMusicEnabled);
  OnMusicStatusChangedEvent.Invoke(isMusicEnabled);
}

}  // namespace Project::Game
