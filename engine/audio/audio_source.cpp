/*
 * Plays one main clip with one-shots layered over it, keeping time by the runtime's unscaled clock
 * rather than by the mixer. Play, Pause and UnPause move state_ together with startedAt_ and
 * playedBefore_, from which Elapsed derives the position. OnUpdate passes volume changes on and
 * drops finished one-shots.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace Engine {

void AudioSource::Play() {
  // The old voice stops before playing_ lets go of its clip, which may be the last reference.
  // One-shots play on.
  runtime().audio().Stop(voice_);
  state_ = State::Stopped;
  voice_ = {};
  playing_ = clip;
  if (!playing_) return;
  voice_ = runtime().audio().Play(playing_->Chunk(runtime().audio()), loop, Level(1));
  state_ = State::Playing;
  startedAt_ = runtime().time().unscaledTime;
  playedBefore_ = 0;
}

void AudioSource::Pause() {
  if (state_ != State::Playing) return;
  // Taken before the state changes, as Elapsed adds the running stretch only while Playing. Paused
  // at 2 s and resumed, it reads 3 s one second later.
  playedBefore_ = Elapsed();
  state_ = State::Paused;
  runtime().audio().Pause(voice_);
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  startedAt_ = runtime().time().unscaledTime;
  runtime().audio().Resume(voice_);
}

void AudioSource::Stop() {
  runtime().audio().Stop(voice_);
  voice_ = {};
  state_ = State::Stopped;
  playedBefore_ = 0;
  playing_.reset();
  for (Shot& s : shots_) runtime().audio().Stop(s.voice);
  shots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
  if (!shot) return;
  AudioOutput::Voice v = runtime().audio().Play(shot->Chunk(runtime().audio()), false, Level(volumeScale));
  double ends = runtime().time().unscaledTime + shot->Length();
  shots_.push_back(Shot{v, std::move(shot), ends, volumeScale});
}

double AudioSource::Elapsed() const {
  return playedBefore_ + (state_ == State::Playing ? runtime().time().unscaledTime - startedAt_ : 0.0);
}

bool AudioSource::isPlaying() const {
  double now = runtime().time().unscaledTime;
  for (const Shot& s : shots_)
    if (now < s.endsAt) return true;
  // state_ stays Playing after a clip runs out, so the elapsed time decides.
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
  double now = runtime().time().unscaledTime;
  // A shot past its time is kept while its channel still plays, since dropping the last reference
  // would destroy the clip and cut off its tail.
  std::erase_if(shots_, [this, now](const Shot& s) { return now >= s.endsAt && !runtime().audio().Owns(s.voice); });
  runtime().audio().SetVolume(voice_, Level(1));
  for (const Shot& s : shots_) runtime().audio().SetVolume(s.voice, Level(s.scale));
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine
