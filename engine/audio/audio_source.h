#pragma once
// AudioSource: plays clips from an object. Play starts the clip from the beginning (restarting it if
// playing); PlayOneShot layers extra sounds, each on its own channel, that Stop also ends. Whether it
// is playing is tracked on the unscaled clock, so it reads the same with real output, the dummy driver
// or no output at all. Disabling the component stops its sounds. It plays on its own runtime's output.
#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/component.h"

namespace Engine {

class AudioClip;

/// A sound player attached to an object.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;  ///< the clip Play plays
  float volume = 1.0f;              ///< 0..1, applied every frame
  bool loop = false;                ///< Play repeats the clip until stopped
  bool mute = false;                ///< silences the source without stopping it

  /// Plays the clip from the start.
  void Play();
  /// Pauses the clip where it is (one-shots go on).
  void Pause();
  /// Continues a paused clip.
  void UnPause();
  /// Stops the clip and every one-shot.
  void Stop();
  /// Plays another clip once on top of whatever plays, at volume * volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1.0f);
  /// True while the clip plays (not paused) or a one-shot has not finished.
  bool isPlaying() const;
  /// Number of one-shots that have not finished.
  std::size_t oneShotsPlaying() const;
  /// Seconds played into the clip (wrapping when it loops).
  double time() const;

  /// Applies volume and mute to the playing sounds and forgets finished one-shots.
  void OnUpdate() override;
  /// Stops every sound of the source.
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };
  struct Shot {
    AudioOutput::Voice voice;
    std::shared_ptr<AudioClip> clip;  // kept alive while it plays
    double endsAt;
    float scale;
  };
  double Elapsed() const;
  float Level(float scale) const { return mute ? 0.0f : volume * scale; }

  State state_ = State::Stopped;
  AudioOutput::Voice voice_;
  std::shared_ptr<AudioClip> playing_;  // the clip Play started (clip may be swapped meanwhile)
  double startedAt_ = 0;
  double playedBefore_ = 0;
  std::vector<Shot> shots_;
};

}  // namespace Engine
