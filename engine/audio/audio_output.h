#pragma once
// AudioOutput: one runtime's sound output. SDL_mixer drives a single device per process, so one output
// at a time holds it: Open tries the system's device, then SDL's dummy driver; when both fail, or when
// another runtime's output holds the device, this output runs silent (one log line) and every sound
// call still works, doing nothing. Sounds play on mixer channels handed out here; a Voice names one play
// on one channel, so a source never stops a channel that has since been given to another sound. The
// output closes with its runtime at the latest.
#include <cstdint>
#include <vector>

struct Mix_Chunk;

namespace Engine {

/// The sound output of one runtime and its channels.
class AudioOutput {
 public:
  /// One sound started on one channel.
  struct Voice {
    int channel = -1;
    std::uint64_t token = 0;
  };

  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  /// Opens the output (44100 Hz, 16-bit, stereo); false when running silent.
  bool Open();
  /// True when this output is not open (never opened, failed, closed or the device held elsewhere).
  bool IsSilent() const { return !open_; }
  /// Stops every sound and closes the output, giving the device back.
  void Close();
  /// The open output's frequency, sample format and channel count; false when silent.
  bool Format(int& frequency, std::uint16_t& format, int& channels) const;

  /// Starts a chunk on a free channel at volume 0..1, looping or once; an empty voice when silent.
  Voice Play(Mix_Chunk* chunk, bool loop, float volume);
  /// True while the voice's channel still holds that play (playing or paused).
  bool Owns(Voice v) const;
  /// Stops the voice's play if it still holds its channel.
  void Stop(Voice v);
  /// Pauses the voice's play.
  void Pause(Voice v);
  /// Resumes the voice's play.
  void Resume(Voice v);
  /// Sets the voice's volume 0..1.
  void SetVolume(Voice v, float volume);

 private:
  int FreeChannel();

  bool open_ = false;
  std::uint64_t nextToken_ = 1;
  std::vector<std::uint64_t> owner_;  // token of the latest play on each channel
};

}  // namespace Engine
