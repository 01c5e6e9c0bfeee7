#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr int kStartChannels = 16;
constexpr int kMaxChannels = 128;

struct DeviceState {
  bool open = false;
  unsigned generation = 0;
  std::uint64_t nextToken = 1;
  std::vector<std::uint64_t> owner;  // token of the latest play on each channel
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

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

// A channel that is neither playing nor paused, growing the channel count when all are busy.
int FreeChannel() {
  DeviceState& st = State();
  int n = Mix_AllocateChannels(-1);
  for (int ch = 0; ch < n; ++ch)
    if (!Mix_Playing(ch)) return ch;
  if (n >= kMaxChannels) return -1;
  Mix_AllocateChannels(std::min(kMaxChannels, n * 2));
  st.owner.resize(static_cast<std::size_t>(Mix_AllocateChannels(-1)), 0);
  return n;
}

}  // namespace

bool AudioDevice::Open() {
  DeviceState& st = State();
  if (st.open) return true;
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
  st.owner.assign(kStartChannels, 0);
  st.open = true;
  ++st.generation;
  return true;
}

bool AudioDevice::IsSilent() { return !State().open; }

void AudioDevice::Close() {
  DeviceState& st = State();
  if (!st.open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  st.open = false;
  st.owner.clear();
  ++st.generation;
}

unsigned AudioDevice::Generation() { return State().generation; }

bool AudioDevice::Format(int& frequency, std::uint16_t& format, int& channels) {
  if (!State().open) return false;
  Uint16 f = 0;
  if (Mix_QuerySpec(&frequency, &f, &channels) == 0) return false;
  format = f;
  return true;
}

AudioDevice::Voice AudioDevice::Play(Mix_Chunk* chunk, bool loop, float volume) {
  DeviceState& st = State();
  if (!st.open || !chunk) return {};
  int ch = FreeChannel();
  if (ch < 0) return {};  // every channel busy: this sound is dropped
  Mix_Volume(ch, MixVolume(volume));
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return {};
  Voice v{ch, st.nextToken++};
  st.owner[static_cast<std::size_t>(ch)] = v.token;
  return v;
}

bool AudioDevice::Owns(Voice v) {
  DeviceState& st = State();
  return st.open && v.channel >= 0 && static_cast<std::size_t>(v.channel) < st.owner.size() &&
         st.owner[static_cast<std::size_t>(v.channel)] == v.token && Mix_Playing(v.channel);
}

void AudioDevice::Stop(Voice v) {
  if (!Owns(v)) return;
  Mix_HaltChannel(v.channel);
  State().owner[static_cast<std::size_t>(v.channel)] = 0;
}

void AudioDevice::Pause(Voice v) {
  if (Owns(v)) Mix_Pause(v.channel);
}

void AudioDevice::Resume(Voice v) {
  if (Owns(v)) Mix_Resume(v.channel);
}

void AudioDevice::SetVolume(Voice v, float volume) {
  if (Owns(v)) Mix_Volume(v.channel, MixVolume(volume));
}

}  // namespace Engine
