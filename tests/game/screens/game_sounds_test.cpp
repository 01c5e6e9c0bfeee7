// Every synthesised effect and the background music: audible, never at full scale, of a sensible length;
// the music loops without a seam and comes out the same whether rendered at once or in pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"
#include "engine/core/log.h"
#include "game/screens/background_score.h"
#include "game/screens/game_sounds.h"

namespace Project::Game {
namespace {
using Engine::Synth;

// Root mean square as a share of 16-bit full scale, so 0.05 means 5 % of it. The sum is a double
// because the squares reach about a billion each; an empty buffer gives 0 instead of dividing by
// zero.
double Rms(const std::vector<std::int16_t>& s) {
  double sum = 0;
  for (std::int16_t v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size())) / 32767.0;
}

// Samples at or beyond this are taken as clipped: the sounds are normalised well below it.
constexpr float kClipped = 0.98f;

class EffectTest : public ::testing::TestWithParam<std::string> {};

TEST_P(EffectTest, IsAudibleUnclippedAndOfASensibleLength) {
  const auto samples = GameSounds::Make(GetParam());
  // Samples are interleaved stereo, two to a frame, so half their number is the length in frames.
  const double seconds = static_cast<double>(samples.size() / 2) / Synth::kSampleRate;
  EXPECT_GE(seconds, 0.02);
  EXPECT_LE(seconds, 2.0);
  EXPECT_GT(Synth::Peak(samples), 0.3f);
  EXPECT_LT(Synth::Peak(samples), kClipped);
  EXPECT_GT(Rms(samples), 0.05);
  // Looks at the first channel of the last frame; 1000 is about 3 % of full scale.
  EXPECT_LT(std::abs(samples[samples.size() - 2]), 1000) << "ends faded out, without a click";
}

// The effect's name becomes the test's name, so every name must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(GameSounds, EffectTest, ::testing::ValuesIn(GameSounds::Names()),
                         [](const auto& info) { return info.param; });

TEST(GameSounds, TheLineClearsGrowWithTheLines) {
  const char* last = nullptr;
  std::size_t lastLength = 0;
  for (int lines = 1; lines <= 6; ++lines) {
    const char* name = GameSounds::LineClearName(lines);
    ASSERT_NE(name, nullptr);
    const std::size_t length = GameSounds::Make(name).size();
    // One to four lines have a sound each, every one longer than the one before; five and six
    // share the fourth.
    if (lines <= 4) {
      EXPECT_NE(name, last);
      EXPECT_GT(length, lastLength) << lines << " lines ring longer than " << lines - 1;
    } else {
      EXPECT_STREQ(name, GameSounds::kLineClear4);
    }
    last = name;
    lastLength = length;
  }
  EXPECT_EQ(GameSounds::LineClearName(0), nullptr);
}

TEST(GameSounds, AClipIsMadeOnceAndAnUnknownNameIsLogged) {
  auto a = GameSounds::Clip(GameSounds::kClick);
  ASSERT_NE(a, nullptr);
  EXPECT_GT(a->frames(), 0u);
  EXPECT_EQ(GameSounds::Clip(GameSounds::kClick), a);
  EXPECT_EQ(GameSounds::Ahead(GameSounds::kClick), a);
  // Emptied so that the single line counted below can only come from the unknown name.
  Engine::Log::Clear();
  EXPECT_EQ(GameSounds::Clip("trumpet"), nullptr);
  EXPECT_EQ(Engine::Log::Lines().size(), 1u);
}

TEST(BackgroundScore, LoopsSeamlesslyForThirtyTwoSecondsAndRendersTheSameInPieces) {
  BackgroundScore whole;
  const auto once = whole.TakeSamples();
  EXPECT_EQ(once.size(), Synth::Frames(32.0f) * 2);
  EXPECT_GT(Synth::Peak(once), 0.3f);
  EXPECT_LT(Synth::Peak(once), kClipped);
  EXPECT_GT(Rms(once), 0.05);
  // Compares each channel's last sample with its first, the two that meet when the music loops;
  // 1500 is under 5 % of full scale.
  for (int ch = 0; ch < 2; ++ch)
    EXPECT_LT(std::abs(once[once.size() - 2 + ch] - once[ch]), 1500) << "no jump where the loop comes round";

  BackgroundScore pieces;
  // Starts at 1 because the call that finishes the score ends the loop without being counted.
  int steps = 1;
  while (!pieces.Render(50000)) ++steps;
  EXPECT_GT(steps, 10);
  // Equality is exact, so whatever the score carries from one Render call to the next must not
  // depend on where the work was split.
  EXPECT_TRUE(pieces.TakeSamples() == once);
}

}  // namespace
}  // namespace Project::Game
