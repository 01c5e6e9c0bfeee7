#pragma once
// BackgroundMusic: plays the looping background music one second after its first frame when music is
// on, and pauses or resumes it as the music switch changes. It listens while enabled.
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/foundation/singleton.h"

namespace Engine {
class AudioClip;
}

namespace Project::Game {

/// The background music player (scene singleton with its own creation hook).
class BackgroundMusic : public Singleton<BackgroundMusic> {
 public:
  /// Seconds from the first frame to the start of the music.
  static constexpr float kStartDelay = 1.0f;

  std::shared_ptr<Engine::AudioClip> BGMusicMain;       ///< the background music
  Engine::Ref<Engine::AudioSource> CurrentAudioSource;  ///< the audio source on the same object

  /// Takes the audio source of its own object (no singleton registration: found by search).
  void OnCreate() override;
  /// Listens to the music switch.
  void OnEnable() override;
  /// Schedules the start of the music.
  void OnStart() override;
  /// Stops listening.
  void OnDisable() override;

 private:
  void StartMusic();
  void OnMusicStatusChanged(bool on);
  void PlayFromStart();

  Engine::Event<bool>::Token listening_ = 0;
  bool startReached_ = false;  // the one-second start has happened
};

}  // namespace Project::Game
