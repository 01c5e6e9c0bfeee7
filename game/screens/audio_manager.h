#pragma once
// AudioManager: plays the short sound effects that the game asks for, while the sound switch is on.
//
// Minimal form until the audio issue: the switch is read from "isSoundEnabled" when enabled; toggling,
// the change notices, the click and start sounds and the music come with the audio issue.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// Sound effects (scene singleton).
class AudioManager : public Singleton<AudioManager> {
 public:
  bool isSoundEnabled = true;                                    ///< sound-effects switch
  Engine::Ref<Engine::AudioSource> audioSource;                  ///< plays every one-shot effect
  std::shared_ptr<Engine::AudioClip> gameOverSound;              ///< game over
  std::shared_ptr<Engine::AudioClip> blockOverSound;             ///< second part of the game-over sound
  std::vector<std::shared_ptr<Engine::AudioClip>> breakLineSound;///< extra line-clear sounds 0..3

  /// Plays a clip once, if sound is on.
  void PlayOnShot(const std::shared_ptr<Engine::AudioClip>& clip);
  /// Plays the game-over sound and, 0.3 s later, its second part at half volume (if sound is on).
  void PlayGameOverSound();

  /// Registers, then takes (or adds) its audio source and the game's clips.
  void OnCreate() override;
  /// Reads the stored switch (1 means off).
  void OnEnable() override;
};

}  // namespace Project::Game
