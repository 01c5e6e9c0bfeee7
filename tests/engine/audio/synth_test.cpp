/*
 * Checks generated sound by its samples: tones, melodies and chords, then the effects that rework
 * a buffer in place, and last the clip that wraps one. Buffers hold 16-bit stereo with left and
 * right interleaved, so a frame is two samples and sizes are frames times two. At 44100 frames a
 * second, the frame ranges passed to Peak stand for times: 4410 is 0.1 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"

using namespace Engine;

namespace {

// Loudest absolute sample of either channel from fromFrame up to, not including, toFrame. A range
// past the end is cut short, and an empty one gives 0. Widening to int first lets -32768 become
// 32768 without overflow.
int Peak(const std::vector<std::int16_t>& s, std::size_t fromFrame, std::size_t toFrame) {
  int peak = 0;
  for (std::size_t i = fromFrame * 2; i < toFrame * 2 && i < s.size(); ++i) peak = std::max(peak, std::abs(int{s[i]}));
  return peak;
}

TEST(Synth, EveryWaveformGivesTheRightLengthOfAudibleStereo) {
  for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise}) {
    auto s = Synth::Tone(w, 440, 0.25f, 0.5f);
    ASSERT_EQ(s.size(), 11025u * 2) << static_cast<int>(w);
    EXPECT_GT(Peak(s, 0, 11025), 8000) << static_cast<int>(w);
    EXPECT_EQ(s[1000], s[1001]) << "left and right carry the same signal";
  }
}

TEST(Synth, SinePitchMatchesTheFrequency) {
  auto s = Synth::Tone(Waveform::Sine, 440, 1.0f, 0.8f, {0, 0, 1, 0});
  int crossings = 0;
  // Looks at the left channel only. A sine changes sign twice a cycle, so 440 Hz for one second
  // gives 880, with some slack at the ends.
  for (std::size_t i = 2; i < s.size(); i += 2) crossings += (s[i - 2] < 0) != (s[i] < 0);
  EXPECT_NEAR(crossings, 880, 4);
}

TEST(Synth, EnvelopeRisesAndFadesOutToSilence) {
  auto s = Synth::Tone(Waveform::Square, 220, 0.5f, 1.0f, {0.1f, 0.0f, 1.0f, 0.1f});
  // The louder window, frames 8820 to 13230, is 0.2 to 0.3 s, clear of both the attack and the
  // release.
  EXPECT_LT(Peak(s, 0, 441), Peak(s, 8820, 13230) / 5) << "first 10 ms of a 100 ms attack";
  EXPECT_LT(Peak(s, 22000, 22050), 500) << "last frames of the release";
}

TEST(Synth, MelodyPlaysNotesInTurnWithSilentRests) {
  // A frequency of 0 is a rest. The notes end at 0.1, 0.3, 0.4 and 0.45 s, which are frames 4410,
  // 13230, 17640 and 19845 below.
  std::vector<Note> notes{{Synth::Frequency("A4"), 0.1f}, {0, 0.2f}, {Synth::Frequency("C5"), 0.1f}, {0, 0.05f}};
  auto s = Synth::Melody(notes, Waveform::Triangle, 0.5f);
  EXPECT_EQ(s.size(), Synth::Frames(0.45f) * 2);
  EXPECT_GT(Peak(s, 0, 4410), 5000);
  EXPECT_EQ(Peak(s, 4410, 13230), 0);
  EXPECT_GT(Peak(s, 13230, 17640), 5000);
  EXPECT_EQ(Peak(s, 17640, 19845), 0);
}

TEST(Synth, NoteNames) {
  struct Case {
    const char* name;
    float hz;
  };
  // Sharps and flats are accepted. Names that do not parse give 0, the same value as a rest: a
  // letter past G, no octave, or two octave digits.
  const Case cases[] = {{"A4", 440.0f}, {"A5", 880.0f}, {"C4", 261.63f}, {"C#5", 554.37f}, {"Bb3", 233.08f},
                        {"-", 0}, {"H2", 0}, {"A", 0}, {"A44", 0}};
  for (const Case& c : cases) EXPECT_NEAR(Synth::Frequency(c.name), c.hz, 0.01f) << c.name;
}

TEST(Synth, MixingAddsClipsAndGrowsTheBuffer) {
  std::vector<std::int16_t> base(4, 30000);
  // Mixed in one frame late at half gain, 10000 adds 5000. The overlapping frame would reach 35000
  // and is held at 32767; the last frame lies past the old end and is just 5000.
  Synth::MixInto(base, std::vector<std::int16_t>(4, 10000), 1, 0.5f);
  EXPECT_EQ(base, (std::vector<std::int16_t>{30000, 30000, 32767, 32767, 5000, 5000}));
}

TEST(Synth, AChordSharesTheVolumeAmongItsNotes) {
  Envelope flat{0, 0, 1, 0};
  auto one = Synth::Tone(Waveform::Sine, 440, 0.2f, 0.6f, flat);
  auto same = Synth::Chord(Waveform::Sine, {440, 440}, 0.2f, 0.6f, flat);
  ASSERT_EQ(same.size(), one.size());
  // The odd step of 97 visits both channels in turn; the margin of 2 allows for rounding.
  for (std::size_t i = 0; i < one.size(); i += 97) EXPECT_NEAR(same[i], one[i], 2) << i;
  auto triad = Synth::Chord(Waveform::Sine, {261.63f, 329.63f, 392.0f}, 0.5f, 0.9f, flat);
  EXPECT_LE(Synth::Peak(triad), 0.9f + 1e-3f) << "three notes never add up past the volume";
  EXPECT_GT(Synth::Peak(triad), 0.5f);
  EXPECT_EQ(Synth::Chord(Waveform::Sine, {}, 0.1f).size(), Synth::Frames(0.1f) * 2) << "no notes: silence";
}

TEST(Synth, LowPassKeepsLowTonesAndDampsHighOnes) {
  Envelope flat{0, 0, 1, 0};
  auto low = Synth::Tone(Waveform::Sine, 200, 0.3f, 0.8f, flat);
  auto high = Synth::Tone(Waveform::Sine, 8000, 0.3f, 0.8f, flat);
  Synth::LowPass(low, 1000);
  Synth::LowPass(high, 1000);
  // Measured from 0.1 s on, past the filter's start. The low tone must keep 90% of its level,
  // about 23592, and the high one must fall below 20%, about 5243.
  EXPECT_GT(Peak(low, 4410, 13230), 0.9 * 0.8 * 32767);
  EXPECT_LT(Peak(high, 4410, 13230), 0.2 * 0.8 * 32767);
}

TEST(Synth, PanMovesTheSoundBetweenTheSpeakers) {
  // Only the side panned away from is turned down: 0.25 leaves the left at 15000 of 20000 and the
  // right untouched. A pan of 3 acts as 1.
  const struct {
    float pan, left, right;
  } cases[] = {{-1, 1, 0}, {-0.5f, 1, 0.5f}, {0, 1, 1}, {0.25f, 0.75f, 1}, {1, 0, 1}, {3, 0, 1}};
  for (const auto& c : cases) {
    std::vector<std::int16_t> s(4, 20000);
    Synth::Pan(s, c.pan);
    EXPECT_NEAR(s[2], 20000 * c.left, 1) << c.pan;
    EXPECT_NEAR(s[3], 20000 * c.right, 1) << c.pan;
  }
}

TEST(Synth, EchoRepeatsTheSoundFainterEachTime) {
  std::vector<std::int16_t> s{10000, 10000};
  Synth::Echo(s, 1.0f / Synth::kSampleRate * 3, 0.5f, 2);  // three frames apart
  // One frame plus two repeats three frames apart makes seven frames, 14 samples, so the buffer
  // grows to hold the tail.
  EXPECT_EQ(s, (std::vector<std::int16_t>{10000, 10000, 0, 0, 0, 0, 5000, 5000, 0, 0, 0, 0, 2500, 2500}));
}

TEST(Synth, NormalizeBringsTheLoudestSampleToThePeak) {
  std::vector<std::int16_t> s{1000, -4000, 2000, 0};
  Synth::Normalize(s, 0.5f);
  EXPECT_NEAR(Synth::Peak(s), 0.5f, 1e-4f);
  EXPECT_NEAR(s[0], -s[1] / 4.0, 1) << "proportions kept";
  // Silence has no peak to scale from, so it must come back unchanged.
  std::vector<std::int16_t> quiet(6, 0);
  Synth::Normalize(quiet, 0.8f);
  EXPECT_EQ(quiet, std::vector<std::int16_t>(6, 0));
}

TEST(AudioClip, LengthFollowsTheFrames) {
  auto clip = AudioClip::FromSamples("beep", Synth::Tone(Waveform::Sine, 880, 0.3f));
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_EQ(clip->frames(), 13230u);
  EXPECT_NEAR(clip->Length(), 0.3, 1e-6);
  // Three samples are a frame and a half, rounded up to two.
  EXPECT_EQ(AudioClip::FromSamples("odd", std::vector<std::int16_t>(3))->frames(), 2u) << "padded to whole frames";
}

}  // namespace
