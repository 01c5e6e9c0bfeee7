/*
 * Holds a sound's samples and, on request, hands out a chunk that matches an output's format. When
 * no conversion is needed the chunk points straight into the samples; otherwise it points into a
 * second buffer. Both buffers are lent to the audio thread, so every path that replaces them goes
 * through FreeChunk first.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include "engine/audio/audio_output.h"
#include "engine/core/runtime.h"
#include "engine/audio/synth.h"
#include "engine/core/log.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> stereoSamples) {
  if (stereoSamples.size() % 2 != 0) stereoSamples.push_back(0);
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(stereoSamples)));
}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

AudioClip::~AudioClip() { FreeChunk(); }

void AudioClip::SetSamples(std::vector<std::int16_t> stereoSamples) {
  // It also has to run before the assignment below, because an unconverted chunk points into the
  // very buffer that the assignment replaces.
  FreeChunk();  // the output's copy is of the old samples
  if (stereoSamples.size() % 2 != 0) stereoSamples.push_back(0);
  samples_ = std::move(stereoSamples);
}

double AudioClip::Length() const { return static_cast<double>(frames()) / Synth::kSampleRate; }

void AudioClip::FreeChunk() {
  // Channels are matched by the address of chunk_, and must be halted while its bytes are still
  // valid, hence before the buffers are touched.
  if (chunk_.bytes) AudioOutput::Forget(&chunk_);  // no channel keeps playing samples that go away
  chunk_ = AudioChunk{};
  converted_.clear();
  chunkFrequency_ = chunkChannels_ = 0;
  chunkFormat_ = 0;
}

const AudioChunk* AudioClip::Chunk() {
  Runtime* rt = Runtime::Current();
  return rt ? Chunk(rt->audio()) : nullptr;
}

const AudioChunk* AudioClip::Chunk(const AudioOutput& output) {
  int freq = 0, channels = 0;
  std::uint16_t format = 0;
  if (samples_.empty() || !output.Format(freq, format, channels)) return nullptr;
  if (chunk_.bytes && freq == chunkFrequency_ && format == chunkFormat_ && channels == chunkChannels_) return &chunk_;
  FreeChunk();
  // Recorded before the conversion, yet a failure is not cached: chunk_ stays without bytes, so
  // the next call tries again.
  chunkFrequency_ = freq;
  chunkFormat_ = format;
  chunkChannels_ = channels;
  auto* bytes = reinterpret_cast<Uint8*>(samples_.data());
  Uint32 length = static_cast<Uint32>(samples_.size() * sizeof(std::int16_t));
  SDL_AudioCVT cvt;
  int need = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Synth::kChannels, Synth::kSampleRate, format,
                               static_cast<Uint8>(channels), freq);
  if (need < 0) {
    LogError("audio: cannot convert clip '" + name_ + "' for the output");
    return nullptr;
  }
  if (need > 0) {
    converted_.assign(bytes, bytes + length);
    // SDL converts in place, so the buffer needs room for the largest intermediate size. Going
    // from 16-bit to float, for example, 4000 bytes grow to 8000.
    converted_.resize(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    cvt.buf = converted_.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
    bytes = converted_.data();
    length = static_cast<Uint32>(cvt.len_cvt);
  }
  chunk_ = AudioChunk{bytes, length};  // borrows the buffer, which lives as long as the clip
  return &chunk_;
}

}  // namespace Engine
