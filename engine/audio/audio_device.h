#pragma once
// AudioDevice: the static face of the current runtime's sound output (AudioOutput, reached as
// rt.audio()). With no runtime it is silent: Open fails and every sound call does nothing.
#include <cstdint>

#include "engine/audio/audio_output.h"

namespace Engine {

/// The current runtime's sound output and its channels, by static calls.
class AudioDevice {
 public:
  /// One sound started on one channel.
  using Voice = AudioOutput::Voice;

  /// Opens the output (44100 Hz, 16-bit, stereo); false when running silent.
  static bool Open();
  /// True when no output is open (never opened, failed or closed): sounds are only tracked in time.
  static bool IsSilent();
  /// Stops every sound and closes the output.
  static void Close();
  /// The open output's frequency, sample format and channel count; false when silent.
  static bool Format(int& frequency, std::uint16_t& format, int& channels);

  /// Starts a chunk on a free channel at volume 0..1, looping or once; an empty voice when silent.
  static Voice Play(const AudioChunk* chunk, bool loop, float volume);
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
