#pragma once
// AudioDevice: the one sound output of the app. Open tries the system's device, then SDL's dummy
// driver; when both fail the game runs silent (one log line) and every sound call still works, doing
// nothing. Sounds play on mixer channels handed out here; a Voice names one play on one channel, so a
// source never stops a channel that has since been given to another sound.
#include <cstdint>

struct Mix_Chunk;

namespace Engine {

/// The sound output and its channels (an explicit singleton of static functions).
class AudioDevice {
 public:
  /// One sound started on one channel.
  struct Voice {
    int channel = -1;
    std::uint64_t token = 0;
  };

  /// Opens the output (44100 Hz, 16-bit, stereo); false when running silent.
  static bool Open();
  /// True when no output is open (never opened, failed or closed): sounds are only tracked in time.
  static bool IsSilent();
  /// Stops every sound and closes the output.
  static void Close();
  /// Grows each time an output is opened, so clips rebuild their mixer data for it.
  static unsigned Generation();
  /// The open output's frequency, sample format and channel count; false when silent.
  static bool Format(int& frequency, std::uint16_t& format, int& channels);

  /// Starts a chunk on a free channel at volume 0..1, looping or once; an empty voice when silent.
  static Voice Play(Mix_Chunk* chunk, bool loop, float volume);
  /// True while the voice's channel still holds that play (playing or paused).
  static bool Owns(Voice v);
  /// Stops the voice's play if it still holds its channel.
  static void Stop(Voice v);
  /// Pauses the voice's play.
  static void Pause(Voice v);
  /// Resumes the voice's play.
  static void Resume(Voice v);
  /// Sets the voice's volume 0..1.
  static void SetVolume(Voice v, float volume);
};

}  // namespace Engine
