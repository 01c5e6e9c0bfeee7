#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"

namespace Engine {

void AudioSource::Play() {
  AudioDevice::Stop(voice_);
  state_ = State::Stopped;
  voice_ = {};
  playing_ = clip;
  if (!playing_) return;
  voice_ = AudioDevice::Play(playing_->Chunk(), loop, Level(1));
  state_ = State::Playing;
  startedAt_ = Time::unscaledTime();
  playedBefore_ = 0;
}

void AudioSource::Pause() {
  if (state_ != State::Playing) return;
  playedBefore_ = Elapsed();
  state_ = State::Paused;
  AudioDevice::Pause(voice_);
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  startedAt_ = Time::unscaledTime();
  AudioDevice::Resume(voice_);
}

void AudioSource::Stop() {
  AudioDevice::Stop(voice_);
  voice_ = {};
  state_ = State::Stopped;
  playedBefore_ = 0;
  playing_.reset();
  for (Shot& s : shots_) AudioDevice::Stop(s.voice);
  shots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
  if (!shot) return;
  AudioDevice::Voice v = AudioDevice::Play(shot->Chunk(), false, Level(volumeScale));
  double ends = Time::unscaledTime() + shot->Length();
  shots_.push_back(Shot{v, std::move(shot), ends, volumeScale});
}

double AudioSource::Elapsed() const {
  return playedBefore_ + (state_ == State::Playing ? Time::unscaledTime() - startedAt_ : 0.0);
}

bool AudioSource::isPlaying() const {
  double now = Time::unscaledTime();
  for (const Shot& s : shots_)
    if (now < s.endsAt) return true;
  return state_ == State::Playing && playing_ && (loop || Elapsed() < playing_->Length());
}

std::size_t AudioSource::oneShotsPlaying() const {
  const double now = Time::unscaledTime();
  return static_cast<std::size_t>(std::count_if(shots_.begin(), shots_.end(), [now](const Shot& s) { return now < s.endsAt; }));
}

double AudioSource::time() const {
  if (state_ == State::Stopped || !playing_ || playing_->Length() <= 0) return 0;
  double t = Elapsed();
  return loop ? std::fmod(t, playing_->Length()) : std::min(t, playing_->Length());
}

void AudioSource::OnUpdate() {
  double now = Time::unscaledTime();
  std::erase_if(shots_, [now](const Shot& s) { return now >= s.endsAt && !AudioDevice::Owns(s.voice); });
  AudioDevice::SetVolume(voice_, Level(1));
  for (const Shot& s : shots_) AudioDevice::SetVolume(s.voice, Level(s.scale));
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine
