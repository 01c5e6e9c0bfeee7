#include "engine/audio/audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/audio/synth.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr int kStartChannels = 16;
constexpr int kMaxChannels = 128;

// The device is one per process; this names the output that has it open.
AudioOutput* g_holder = nullptr;

int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME)); }

// Holds the audio thread off the channels for a scope.
class DeviceLock {
 public:
  explicit DeviceLock(std::uint32_t device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  std::uint32_t device_;
};

}  // namespace

AudioOutput::~AudioOutput() { Close(); }

void AudioOutput::Halt(Channel& channel) {
  channel.chunk = nullptr;
  channel.position = 0;
  channel.loop = false;
  channel.paused = false;
}

// The audio thread's fill of one buffer: silence, then every playing channel added in channel order
// (SDL_MixAudioFormat clips the sum), a looping chunk starting over within the same buffer.
void AudioOutput::MixChannels(void* output, std::uint8_t* stream, int length) {
  auto& self = *static_cast<AudioOutput*>(output);
  const auto want = static_cast<std::uint32_t>(length);
  SDL_memset(stream, self.silence_, want);
  for (Channel& ch : self.channels_) {
    std::uint32_t at = 0;
    while (ch.chunk && !ch.paused && at < want) {
      const std::uint32_t take = std::min(ch.chunk->length - ch.position, want - at);
      SDL_MixAudioFormat(stream + at, ch.chunk->bytes + ch.position, self.format_, take, ch.volume);
      ch.position += take;
      at += take;
      if (ch.position < ch.chunk->length) continue;
      if (ch.loop) ch.position = 0;
      else Halt(ch);
    }
  }
}

bool AudioOutput::TryOpen(bool inWindow) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // The dummy driver (headless, or no sound card) sleeps a whole buffer at a time (in whole milliseconds)
  // and closing waits for about two of those sleeps: 64 frames is the shortest buffer that still sleeps
  // (1 ms), so a headless run does not idle at exit. Nobody hears its latency. In a window
  // that 1 ms wake would cost a player with no sound card about 2 % of a core for the whole game, so there
  // the dummy driver takes a real device's buffer.
  const char* driver = SDL_GetCurrentAudioDriver();
  SDL_AudioSpec want{};
  want.freq = Synth::kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = Synth::kChannels;
  want.samples = driver && std::string_view(driver) == "dummy" && !inWindow ? 64 : 1024;
  want.callback = &AudioOutput::MixChannels;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  frequency_ = have.freq;
  format_ = have.format;
  channelCount_ = have.channels;
  silence_ = have.silence;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

// A channel that is neither playing nor paused, growing the channel count when all are busy.
int AudioOutput::FreeChannel() {
  const int n = static_cast<int>(channels_.size());
  for (int ch = 0; ch < n; ++ch)
    if (!channels_[static_cast<std::size_t>(ch)].chunk) return ch;
  if (n >= kMaxChannels) return -1;
  channels_.resize(static_cast<std::size_t>(std::min(kMaxChannels, n * 2)));
  owner_.resize(channels_.size(), 0);
  return n;
}

bool AudioOutput::Open(bool inWindow) {
  if (open_) return true;
  if (g_holder) {
    LogError("audio: the sound device is held by another runtime, running silent");
    return false;
  }
  channels_.assign(kStartChannels, Channel{});  // before the device starts calling for samples
  bool ok = TryOpen(inWindow);
  if (!ok) {
    // No sound card (a server, a container): the dummy driver still runs the mixer in real time.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ok = TryOpen(inWindow);
  }
  if (!ok) {
    LogError(std::string("audio: no sound output, running silent: ") + SDL_GetError());
    channels_.clear();
    return false;
  }
  owner_.assign(kStartChannels, 0);
  open_ = true;
  g_holder = this;
  return true;
}

void AudioOutput::Close() {
  if (!open_) return;
  SDL_CloseAudioDevice(device_);  // waits for the audio thread: nothing mixes after this
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
  channels_.clear();
  owner_.clear();
  g_holder = nullptr;
}

bool AudioOutput::Format(int& frequency, std::uint16_t& format, int& channels) const {
  if (!open_) return false;
  frequency = frequency_;
  format = format_;
  channels = channelCount_;
  return true;
}

AudioOutput::Voice AudioOutput::Play(const AudioChunk* chunk, bool loop, float volume) {
  if (!open_ || !chunk || !chunk->bytes || chunk->length == 0) return {};
  DeviceLock lock(device_);
  const int ch = FreeChannel();
  if (ch < 0) return {};  // every channel busy: this sound is dropped
  Channel& channel = channels_[static_cast<std::size_t>(ch)];
  channel = Channel{chunk, 0, MixVolume(volume), loop, false};
  Voice v{ch, nextToken_++};
  owner_[static_cast<std::size_t>(ch)] = v.token;
  return v;
}

bool AudioOutput::Owns(Voice v) const {
  if (!open_ || v.channel < 0 || static_cast<std::size_t>(v.channel) >= owner_.size() ||
      owner_[static_cast<std::size_t>(v.channel)] != v.token)
    return false;
  DeviceLock lock(device_);
  return channels_[static_cast<std::size_t>(v.channel)].chunk != nullptr;
}

void AudioOutput::Stop(Voice v) {
  if (!Owns(v)) return;
  DeviceLock lock(device_);
  Halt(channels_[static_cast<std::size_t>(v.channel)]);
  owner_[static_cast<std::size_t>(v.channel)] = 0;
}

void AudioOutput::Pause(Voice v) {
  if (!Owns(v)) return;
  DeviceLock lock(device_);
  channels_[static_cast<std::size_t>(v.channel)].paused = true;
}

void AudioOutput::Resume(Voice v) {
  if (!Owns(v)) return;
  DeviceLock lock(device_);
  channels_[static_cast<std::size_t>(v.channel)].paused = false;
}

void AudioOutput::SetVolume(Voice v, float volume) {
  if (!Owns(v)) return;
  DeviceLock lock(device_);
  channels_[static_cast<std::size_t>(v.channel)].volume = MixVolume(volume);
}

void AudioOutput::Forget(const AudioChunk* chunk) {
  if (!g_holder || !chunk) return;
  DeviceLock lock(g_holder->device_);
  for (Channel& ch : g_holder->channels_)
    if (ch.chunk == chunk) Halt(ch);
}

}  // namespace Engine
