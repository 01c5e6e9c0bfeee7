#pragma once
// AudioManager: the sound-effect and music switches, kept in the preference store as their inverse
// (1 = off, 0 or missing = on), the one-shot effects the screens ask for, and a class-wide event per
// switch that tells listeners of every change.
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/foundation/singleton.h"

namespace Engine {
class AudioClip;
}

namespace Project::Game {

/// Owner of the sound and music switches and player of the short effects (scene singleton).
class AudioManager : public Singleton<AudioManager> {
 public:
  using Clip = std::shared_ptr<Engine::AudioClip>;

  /// Seconds between the game-over sound and its second part.
  static constexpr float kBlockOverDelay = 0.3f;
  /// Volume of the game-over sound's second part.
  static constexpr float kBlockOverVolume = 0.5f;

  bool isSoundEnabled = true;                   ///< sound-effects switch (true until read from storage)
  bool isMusicEnabled = true;                   ///< music switch (true until read from storage)
  Engine::Ref<Engine::AudioSource> audioSource; ///< plays every one-shot effect
  Clip clickSound;                              ///< button click; may be none
  Clip gameOverSound;                           ///< game over
  Clip startButtonSound;                        ///< the menu's play button
  Engine::Ref<Engine::AudioSource> blockOverSound; ///< second part of the game-over sound
  Clip flyCoin;                                 ///< coins flying to the balance
  Clip reduceCoin;                              ///< coins spent
  std::vector<Clip> breakLineSound;             ///< extra line-clear sounds (Good, Great, Excellent, Amazing)

  /// Raised with the new sound switch.
  static inline Engine::Event<bool> OnSoundStatusChangedEvent;
  /// Raised with the new music switch.
  static inline Engine::Event<bool> OnMusicStatusChangedEvent;

  /// Reads both switches from storage and announces the ones that are off.
  void OnEnable() override;

  /// Plays the click once, if sound is on and the clip is set.
  void PlayButtonClickSound();
  /// Plays the start sound once, if sound is on.
  void PlayStartButtonSound();
  /// Plays the game-over sound, and its second part at half volume 0.3 s later, if sound is on.
  void PlayGameOverSound();
  /// Plays any clip once over whatever plays, if sound is on.
  void PlayOnShot(const Clip& clip);
  /// Flips the sound switch, stores it and announces it.
  void ToggleSoundStatus();
  /// Flips the music switch, stores it and announces it.
  void ToggleMusicStatus();

 private:
  void PlayOnce(const Clip& clip);
};

}  // namespace Project::Game
