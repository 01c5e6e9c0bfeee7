#pragma once
// AudioClip: a sound as 16-bit stereo PCM at 44100 Hz (as the synth makes it). The output's copy is
// built the first time the clip is played on an open output, converted if the output runs another
// format, and rebuilt when an output of another format asks for it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace Engine {

/// A playable sound.
class AudioClip {
 public:
  /// A clip of interleaved stereo samples at 44100 Hz (an odd count is padded with silence).
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<std::int16_t> stereoSamples);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  /// Gives the clip its sound, replacing what it had (a clip handed out silent and made afterwards).
  void SetSamples(std::vector<std::int16_t> stereoSamples);
  /// The clip's name.
  const std::string& name() const { return name_; }
  /// Duration in seconds.
  double Length() const;
  /// Number of stereo frames.
  std::size_t frames() const { return samples_.size() / 2; }
  /// The interleaved samples.
  const std::vector<std::int16_t>& samples() const { return samples_; }
  /// The samples for the current runtime's output; null when silent or empty.
  const AudioChunk* Chunk();
  /// The samples for that output; null when it is silent or the clip is empty.
  const AudioChunk* Chunk(const AudioOutput& output);

 private:
  AudioClip(std::string name, std::vector<std::int16_t> samples);
  void FreeChunk();

  std::string name_;
  std::vector<std::int16_t> samples_;
  std::vector<std::uint8_t> converted_;  // the samples in the output's format, when it differs
  AudioChunk chunk_;  // empty (no bytes) until made
  // The output format chunk_ was made for: a chunk is plain samples in that format, valid on any output
  // that runs it.
  int chunkFrequency_ = 0;
  std::uint16_t chunkFormat_ = 0;
  int chunkChannels_ = 0;
};

}  // namespace Engine
