#pragma once
// AudioOutput: one runtime's sound output. The sounds are synthesised PCM, so the output mixes them
// itself on one SDL audio device (SDL's own mixing routine, as many channels as sounds play at once):
// a mixer library would only add its codecs to the program's start. One output at a time holds the
// device: Open tries the system's device, then SDL's dummy driver; when both fail, or when another
// runtime's output holds the device, this output runs silent (one log line) and every sound call still
// works, doing nothing. A Voice names one play on one channel, so a source never stops a channel that
// has since been given to another sound. The output closes with its runtime at the latest.
#include <cstdint>
#include <vector>

namespace Engine {

/// Samples in an output's format, ready to mix; borrowed from the clip that made them.
struct AudioChunk {
  const std::uint8_t* bytes = nullptr;
  std::uint32_t length = 0;  ///< in bytes
};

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
  /// inWindow: the game runs in real time for as long as a player plays (a longer dummy buffer, below).
  bool Open(bool inWindow = false);
  /// True when this output is not open (never opened, failed, closed or the device held elsewhere).
  bool IsSilent() const { return !open_; }
  /// Stops every sound and closes the output, giving the device back.
  void Close();
  /// The open output's frequency, sample format and channel count; false when silent.
  bool Format(int& frequency, std::uint16_t& format, int& channels) const;

  /// Starts a chunk on a free channel at volume 0..1, looping or once; an empty voice when silent.
  Voice Play(const AudioChunk* chunk, bool loop, float volume);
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
  /// Stops every channel playing chunk on the output that holds the device (its samples are going away).
  static void Forget(const AudioChunk* chunk);

 private:
  // One channel of the mixer, read by the audio thread under the device's lock.
  struct Channel {
    const AudioChunk* chunk = nullptr;  // null: free
    std::uint32_t position = 0;         // bytes of the chunk already mixed
    int volume = 128;                   // 0..SDL_MIX_MAXVOLUME
    bool loop = false;
    bool paused = false;
  };
  static void MixChannels(void* output, std::uint8_t* stream, int length);
  bool TryOpen(bool inWindow);
  int FreeChannel();
  static void Halt(Channel& channel);

  bool open_ = false;
  std::uint32_t device_ = 0;  // the SDL audio device id
  int frequency_ = 0;
  std::uint16_t format_ = 0;
  int channelCount_ = 0;      // speaker channels of the device
  std::uint8_t silence_ = 0;
  std::vector<Channel> channels_;
  std::uint64_t nextToken_ = 1;
  std::vector<std::uint64_t> owner_;  // token of the latest play on each channel
};

}  // namespace Engine
