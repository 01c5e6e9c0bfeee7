#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

// The mixer is one device per process; this names the output that has it open.
AudioOutput* g_holder = nullptr;

bool TryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // The dummy driver (headless, or no sound card) sleeps a whole buffer at a time and closing waits for
  // that sleep: a short buffer keeps a headless run from idling at exit. Nobody hears its latency.
  const char* driver = SDL_GetCurrentAudioDriver();
  const int frames = driver && std::string_view(driver) == "dummy" ? 256 : 1024;
  if (Mix_OpenAudio(Synth::kSampleRate, AUDIO_S16SYS, Synth::kChannels, frames) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

AudioOutput::~AudioOutput() { Close(); }

// A channel that is neither playing nor paused, growing the channel count when all are busy.
int AudioOutput::FreeChannel() {
  int n = Mix_AllocateChannels(-1);
  for (int ch = 0; ch < n; ++ch)
    if (!Mix_Playing(ch)) return ch;
  if (n >= kMaxChannels) return -1;
  Mix_AllocateChannels(std::min(kMaxChannels, n * 2));
  owner_.resize(static_cast<std::size_t>(Mix_AllocateChannels(-1)), 0);
  return n;
}

bool AudioOutput::Open() {
  if (open_) return true;
  if (g_holder) {
    LogError("audio: the sound device is held by another runtime, running silent");
    return false;
  }
  bool ok = TryOpen();
  if (!ok) {
    // No sound card (a server, a container): the dummy driver still runs the mixer in real time.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ok = TryOpen();
  }
  if (!ok) {
    LogError(std::string("audio: no sound output, running silent: ") + Mix_GetError());
    return false;
  }
  Mix_AllocateChannels(kStartChannels);
  owner_.assign(kStartChannels, 0);
  open_ = true;
  g_holder = this;
  return true;
}

void AudioOutput::Close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
  owner_.clear();
  g_holder = nullptr;
}

bool AudioOutput::Format(int& frequency, std::uint16_t& format, int& channels) const {
  if (!open_) return false;
  Uint16 f = 0;
  if (Mix_QuerySpec(&frequency, &f, &channels) == 0) return false;
  format = f;
  return true;
}

AudioOutput::Voice AudioOutput::Play(Mix_Chunk* chunk, bool loop, float volume) {
  if (!open_ || !chunk) return {};
  int ch = FreeChannel();
  if (ch < 0) return {};  // every channel busy: this sound is dropped
  Mix_Volume(ch, MixVolume(volume));
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return {};
  Voice v{ch, nextToken_++};
  owner_[static_cast<std::size_t>(ch)] = v.token;
  return v;
}

bool AudioOutput::Owns(Voice v) const {
  return open_ && v.channel >= 0 && static_cast<std::size_t>(v.channel) < owner_.size() &&
         owner_[static_cast<std::size_t>(v.channel)] == v.token && Mix_Playing(v.channel);
}

void AudioOutput::Stop(Voice v) {
  if (!Owns(v)) return;
  Mix_HaltChannel(v.channel);
  owner_[static_cast<std::size_t>(v.channel)] = 0;
}

void AudioOutput::Pause(Voice v) {
  if (Owns(v)) Mix_Pause(v.channel);
}

void AudioOutput::Resume(Voice v) {
  if (Owns(v)) Mix_Resume(v.channel);
}

void AudioOutput::SetVolume(Voice v, float volume) {
  if (Owns(v)) Mix_Volume(v.channel, MixVolume(volume));
}

}  // namespace Engine
