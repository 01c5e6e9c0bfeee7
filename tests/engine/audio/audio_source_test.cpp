/*
 * Checks sound playback from two sides: AudioSource as game code uses it, and the AudioDevice
 * voices beneath it. The source tests expect the same answers with and without an output, so
 * isPlaying has to follow the stepped frames even in silence. The device tests keep the Voice that
 * Play returns and ask Owns whether its channel still belongs to that play. In both groups a
 * Runtime exists before the output is opened, and the output is closed before that runtime goes.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

using namespace Engine;

namespace {

// Runs each test twice: with the dummy output open, and silent (no output at all).
class AudioSourceTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) {
      ASSERT_TRUE(AudioDevice::Open());
    }
    ASSERT_EQ(AudioDevice::IsSilent(), !GetParam());
    source = &rt.ActiveScene().CreateObject("speaker").AddComponent<AudioSource>();
    // The clip lasts 0.5 s; the times stepped in the tests below are chosen around that length.
    source->clip = AudioClip::FromSamples("half", Synth::Tone(Waveform::Sine, 440, 0.5f));
  }
  void TearDown() override { AudioDevice::Close(); }
  // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
  // loses no frame: 0.3 s gives 18 frames, 0.25 s gives 15.
  void Seconds(double s) { rt.StepFrames(static_cast<int>(s * 60 + 0.5)); }
  Runtime rt;
  AudioSource* source = nullptr;
};

TEST_P(AudioSourceTest, PlaysForTheClipsLengthThenStops) {
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Seconds(0.4);
  EXPECT_TRUE(source->isPlaying());
  // The tolerance is a little more than one frame, 1/60 s or about 0.017.
  EXPECT_NEAR(source->time(), 0.4, 0.02);
  Seconds(0.2);
  EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, StopEndsAtOnceAndPlayRestarts) {
  source->Play();
  Seconds(0.3);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  Seconds(0.3);
  // Resuming at 0.3 s would have passed the clip's end by now (0.3 + 0.3 = 0.6 s).
  EXPECT_TRUE(source->isPlaying()) << "started again from the beginning";
}

TEST_P(AudioSourceTest, PauseHoldsThePlaceAndLoopKeepsPlaying) {
  source->Play();
  Seconds(0.3);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // Twice the clip's length goes by, so a pause that let the time run on would leave nothing to
  // resume.
  Seconds(1.0);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  Seconds(0.3);
  EXPECT_FALSE(source->isPlaying()) << "0.3 + 0.3 s of a 0.5 s clip";
  source->loop = true;
  source->Play();
  Seconds(2.0);
  EXPECT_TRUE(source->isPlaying());
}

TEST_P(AudioSourceTest, OneShotsOverlapAndStopEndsThem) {
  auto blip = AudioClip::FromSamples("blip", Synth::Tone(Waveform::Square, 660, 0.2f));
  source->PlayOneShot(blip);
  source->PlayOneShot(blip, 0.5f);
  EXPECT_TRUE(source->isPlaying());
  Seconds(0.25);
  EXPECT_FALSE(source->isPlaying());
  source->PlayOneShot(blip);
  // Play was not called here, so this Stop has to reach one-shots on their own.
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, DisablingTheSourceStopsIt) {
  source->loop = true;
  source->Play();
  source->mute = true;
  Seconds(0.1);
  EXPECT_TRUE(source->isPlaying()) << "muted is still playing";
  source->object().SetActive(false);
  // No frame is stepped after SetActive, so the stop must happen within that call.
  EXPECT_FALSE(source->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Output, AudioSourceTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Dummy" : "Silent"; });

TEST(AudioDevice, VoicesOnlyControlTheirOwnPlay) {
  Runtime rt;  // the output is the runtime's
  ASSERT_TRUE(AudioDevice::Open());
  auto clip = AudioClip::FromSamples("long", Synth::Tone(Waveform::Sine, 300, 2.0f));
  AudioDevice::Voice a = AudioDevice::Play(clip->Chunk(), false, 1);
  AudioDevice::Voice b = AudioDevice::Play(clip->Chunk(), false, 1);
  ASSERT_TRUE(AudioDevice::Owns(a));
  ASSERT_TRUE(AudioDevice::Owns(b));
  EXPECT_NE(a.channel, b.channel);
  AudioDevice::Stop(a);
  EXPECT_FALSE(AudioDevice::Owns(a));
  AudioDevice::Voice c = AudioDevice::Play(clip->Chunk(), false, 1);  // may reuse a's channel
  // Voice a was stopped already; if c now sits on the same channel number, the number alone must
  // not be enough to stop it.
  AudioDevice::Stop(a);
  EXPECT_TRUE(AudioDevice::Owns(c)) << "a stale voice leaves the channel's new sound alone";
  AudioDevice::Close();
  EXPECT_FALSE(AudioDevice::Owns(b));
  EXPECT_EQ(AudioDevice::Play(clip->Chunk(), false, 1).channel, -1) << "silent";
}

TEST(AudioDevice, AClipGivenNewSamplesStopsThePlayOfItsOldOnes) {
  Runtime rt;
  ASSERT_TRUE(AudioDevice::Open());
  auto clip = AudioClip::FromSamples("loop", Synth::Tone(Waveform::Sine, 300, 0.2f));
  // Looped, so the play cannot end by itself and only SetSamples can explain the lost ownership.
  AudioDevice::Voice v = AudioDevice::Play(clip->Chunk(), true, 1);
  ASSERT_TRUE(AudioDevice::Owns(v));
  clip->SetSamples(Synth::Tone(Waveform::Square, 500, 0.2f));  // the old samples are freed
  EXPECT_FALSE(AudioDevice::Owns(v)) << "no channel keeps reading the freed samples";
  EXPECT_TRUE(AudioDevice::Owns(AudioDevice::Play(clip->Chunk(), false, 1))) << "the new samples play";
  AudioDevice::Close();
}

TEST(AudioDevice, MoreSoundsThanChannelsAtStartEachGetAChannelOfTheirOwn) {
  Runtime rt;
  ASSERT_TRUE(AudioDevice::Open());
  auto clip = AudioClip::FromSamples("long", Synth::Tone(Waveform::Sine, 300, 2.0f));
  std::vector<AudioDevice::Voice> voices;
  // All 40 plays start with no frame stepped between them, and the clip is long enough that none
  // should end during the test.
  for (int i = 0; i < 40; ++i) voices.push_back(AudioDevice::Play(clip->Chunk(), false, 0.5f));
  std::set<int> channels;
  for (const AudioDevice::Voice& v : voices) {
    EXPECT_TRUE(AudioDevice::Owns(v));
    channels.insert(v.channel);
  }
  // The set drops repeated numbers, so two voices sharing a channel would make it smaller than 40.
  EXPECT_EQ(channels.size(), voices.size());
  AudioDevice::Pause(voices[20]);
  EXPECT_TRUE(AudioDevice::Owns(voices[20])) << "a paused play keeps its channel";
  AudioDevice::Voice next = AudioDevice::Play(clip->Chunk(), false, 1);
  EXPECT_EQ(channels.count(next.channel), 0u) << "not on the paused play's channel";
  AudioDevice::Close();
}

}  // namespace
