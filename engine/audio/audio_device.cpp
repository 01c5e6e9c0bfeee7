/*
 * Forwards static sound calls to the output of whichever runtime is current, looked up afresh on
 * each call, so no pointer outlives a runtime here. A voice carries only a channel and a token,
 * not its output, so use it while the runtime that issued it is current.
 */
#include "engine/audio/audio_device.h"

#include "engine/core/runtime.h"

namespace Engine {
namespace {
AudioOutput* Output() {
  Runtime* rt = Runtime::Current();
  return rt ? &rt->audio() : nullptr;
}
}  // namespace

bool AudioDevice::Open() {
  AudioOutput* out = Output();
  return out && out->Open();
}

bool AudioDevice::IsSilent() {
  AudioOutput* out = Output();
  return !out || out->IsSilent();
}

void AudioDevice::Close() {
  if (AudioOutput* out = Output()) out->Close();
}

bool AudioDevice::Format(int& frequency, std::uint16_t& format, int& channels) {
  AudioOutput* out = Output();
  // On false the three arguments keep whatever the caller put in them, so check the result before
  // reading them.
  return out && out->Format(frequency, format, channels);
}

AudioDevice::Voice AudioDevice::Play(const AudioChunk* chunk, bool loop, float volume) {
  AudioOutput* out = Output();
  return out ? out->Play(chunk, loop, volume) : Voice{};
}

bool AudioDevice::Owns(Voice v) {
  AudioOutput* out = Output();
  return out && out->Owns(v);
}

void AudioDevice::Stop(Voice v) {
  if (AudioOutput* out = Output()) out->Stop(v);
}

void AudioDevice::Pause(Voice v) {
  if (AudioOutput* out = Output()) out->Pause(v);
}

void AudioDevice::Resume(Voice v) {
  if (AudioOutput* out = Output()) out->Resume(v);
}

void AudioDevice::SetVolume(Voice v, float volume) {
  if (AudioOutput* out = Output()) out->SetVolume(v, volume);
}

}  // namespace Engine
