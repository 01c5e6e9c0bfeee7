#include "game/screens/audio_manager.h"

#include "engine/platform/prefs.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_sounds.h"

namespace Project::Game {

void AudioManager::OnCreate() {
  Singleton<AudioManager>::OnCreate();
  if (object().IsDestroyed()) return;
  Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
  audioSource = source ? source : &object().AddComponent<Engine::AudioSource>();
  if (!gameOverSound) gameOverSound = GameSounds::Get(GameSounds::kGameOver);
  if (!blockOverSound) blockOverSound = GameSounds::Get(GameSounds::kBlockOver);
  if (breakLineSound.empty())
    for (int i = 0; i < 4; ++i) breakLineSound.push_back(GameSounds::BreakLine(i));
}

void AudioManager::OnEnable() { isSoundEnabled = Engine::Prefs::Current().GetInt(PrefKeys::IsSoundEnabled, 0) == 0; }

void AudioManager::PlayOnShot(const std::shared_ptr<Engine::AudioClip>& clip) {
  if (!isSoundEnabled || !clip) return;
  if (Engine::AudioSource* source = audioSource.get()) source->PlayOneShot(clip);
}

void AudioManager::PlayGameOverSound() {
  if (!isSoundEnabled) return;
  PlayOnShot(gameOverSound);
  Invoke("BlockOver", 0.3f, [this] {
    if (Engine::AudioSource* source = audioSource.get(); source && blockOverSound) source->PlayOneShot(blockOverSound, 0.5f);
  });
}

}  // namespace Project::Game
