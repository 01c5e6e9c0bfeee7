#include "game/screens/background_score.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/platform/random.h"

namespace Project::Game {
namespace {
using Engine::Envelope;
using Engine::Synth;
using Engine::Waveform;

constexpr std::uint64_t kSeed = 0x5eed2024;  // the melody's seed: change it and the tune changes

// A triad by its root's pitch class (C = 0) and its quality.
struct Triad {
  int root;
  bool minor;
  std::vector<int> PitchClasses() const { return {root, (root + (minor ? 3 : 4)) % 12, (root + 7) % 12}; }
};

// In C major: four four-bar phrases; the last bar's G leads back to the first bar's C.
const Triad kProgression[BackgroundScore::kBars] = {
    {0, false}, {7, false}, {9, true}, {5, false},   // C  G  Am F
    {0, false}, {7, false}, {5, false}, {7, false},  // C  G  F  G
    {9, true},  {4, true},  {5, false}, {0, false},  // Am Em F  C
    {2, true},  {4, true},  {5, false}, {7, false},  // Dm Em F  G
};

// The lowest MIDI note at or above `low` with the pitch class pc.
int Place(int pc, int low) { return low + ((pc - low) % 12 + 12) % 12; }

float Frequency(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// The melody's notes: the C major scale from G4 to A5.
const std::vector<int> kMelodyScale = {67, 69, 71, 72, 74, 76, 77, 79, 81};

bool InChord(int midi, const Triad& t) {
  auto pcs = t.PitchClasses();
  return std::find(pcs.begin(), pcs.end(), midi % 12) != pcs.end();
}

// Scale index the melody leans towards in each bar of a phrase: up to a peak in the third bar, then home.
const int kContour[4] = {4, 6, 7, 3};

// The chord tone to move to from index `from`: near it, leaning towards the target, never the same note
// (a tune that keeps striking one pitch stands still); ties go by a coin.
int NextChordTone(int from, int target, const Triad& t, bool rootOnly, std::mt19937_64& rng) {
  int best = -1;
  float bestCost = 0;
  for (int i = 0; i < static_cast<int>(kMelodyScale.size()); ++i) {
    const int midi = kMelodyScale[static_cast<std::size_t>(i)];
    if (i == from || !InChord(midi, t) || (rootOnly && midi % 12 != t.root)) continue;
    const float cost = static_cast<float>(std::abs(i - from)) + 0.5f * static_cast<float>(std::abs(i - target));
    if (best < 0 || cost < bestCost || (cost == bestCost && Engine::Random::Range(rng, 0, 2) == 1)) {
      best = i;
      bestCost = cost;
    }
  }
  return best < 0 ? from : best;
}

// A step of one or two scale notes, mostly towards the target, kept inside the range.
int StepTowards(int from, int target, std::mt19937_64& rng) {
  const int towards = target > from ? 1 : -1;
  const int direction = (target == from || Engine::Random::Value(rng) < 0.3f) ? -towards : towards;
  const int size = Engine::Random::Value(rng) < 0.75f ? 1 : 2;
  const int top = static_cast<int>(kMelodyScale.size()) - 1;
  const int to = from + direction * size;
  return to < 0 || to > top ? from - direction * size : to;
}

// Rhythms of a melody bar in beats; a negative length is a rest.
const std::vector<std::vector<float>> kRhythms = {
    {1, 1, 1, 1}, {2, 1, 1}, {1.5f, 0.5f, 2}, {1, 1, 2}, {0.5f, 0.5f, 1, 2}, {1, 0.5f, 0.5f, 2},
};
const std::vector<std::vector<float>> kEndings = {{4}, {2, 2}, {3, -1}};
}  // namespace

BackgroundScore::BackgroundScore() { Compose(); }

void BackgroundScore::Compose() {
  std::vector<Placed> melody;
  int melodyIndex = 5;  // E5
  for (int bar = 0; bar < kBars; ++bar) {
    const float at = bar * kBeatsPerBar * kBeatSeconds;
    const Triad& chord = kProgression[bar];
    // Pad: the whole chord in one register, so the voices move by small steps; it overlaps the next bar.
    std::vector<int> pad;
    for (int pc : chord.PitchClasses()) pad.push_back(Place(pc, 55));
    std::sort(pad.begin(), pad.end());
    notes_.push_back({Voice::Pad, pad, at, kBeatsPerBar * kBeatSeconds + 0.3f});
    // Bass: root, root, fifth, octave.
    const int root = Place(chord.root, 41);
    const int bass[4][2] = {{0, root}, {3, root}, {4, root + 7}, {6, root + 12}};  // in half beats
    const float bassLength[4] = {1.5f, 0.5f, 1, 1};
    for (int i = 0; i < 4; ++i)
      notes_.push_back({Voice::Bass, {bass[i][1]}, at + bass[i][0] * kBeatSeconds / 2, bassLength[i] * kBeatSeconds * 0.95f});
    // Arpeggio from the second phrase on: up and down the chord in eighths.
    if (bar >= 4) {
      std::vector<int> tones;
      for (int pc : chord.PitchClasses()) tones.push_back(Place(pc, 67));
      std::sort(tones.begin(), tones.end());
      tones.push_back(tones[0] + 12);
      const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
      for (int i = 0; i < 8; ++i) notes_.push_back({Voice::Arpeggio, {tones[pattern[i]]}, at + i * kBeatSeconds / 2, 0.35f});
    }
    ComposeBar(bar, melodyIndex, melody);
  }
  // The second phrase opens with the first phrase's opening bars: the tune's motif comes back.
  for (const Placed& n : melody)
    if (n.start < 2 * kBeatsPerBar * kBeatSeconds) notes_.push_back({n.voice, n.keys, n.start + kBeatsPerBar * 4 * kBeatSeconds, n.length});
  for (const Placed& n : melody) notes_.push_back(n);
  std::stable_sort(notes_.begin(), notes_.end(), [](const Placed& a, const Placed& b) { return a.start < b.start; });
}

void BackgroundScore::ComposeBar(int bar, int& index, std::vector<Placed>& melody) {
  if (bar == 4 || bar == 5) return;  // copies of bars 0 and 1 (same chords), added after composing
  std::mt19937_64 rng(kSeed + static_cast<std::uint64_t>(bar));
  const Triad& chord = kProgression[bar];
  const bool ending = bar % 4 == 3;
  const auto& rhythms = ending ? kEndings : kRhythms;
  const std::vector<float>& rhythm = rhythms[static_cast<std::size_t>(Engine::Random::Range(rng, 0, static_cast<int>(rhythms.size())))];
  const int target = kContour[bar % 4];
  float beat = 0;
  for (std::size_t i = 0; i < rhythm.size(); ++i) {
    const float beats = std::abs(rhythm[i]);
    if (rhythm[i] > 0) {
      const bool last = ending && (i + 1 == rhythm.size() || rhythm[i + 1] < 0);
      if (beat == 0 || beat == 2 || last)
        index = NextChordTone(index, target, chord, last, rng);  // a phrase comes to rest on the root
      else
        index = StepTowards(index, target, rng);
      const float at = (bar * kBeatsPerBar + beat) * kBeatSeconds;
      melody.push_back({Voice::Melody, {kMelodyScale[static_cast<std::size_t>(index)]}, at, beats * kBeatSeconds * 0.92f});
    }
    beat += beats;
  }
}

BackgroundScore::Samples BackgroundScore::RenderNote(const Placed& note) {
  std::vector<float> hz;
  for (int k : note.keys) hz.push_back(Frequency(k));
  Samples out;
  switch (note.voice) {
    case Voice::Pad:  // warm and slow: a soft triangle chord under a low-pass
      out = Synth::Chord(Waveform::Triangle, hz, note.length, 0.15f, {0.35f, 0.4f, 0.75f, 0.5f});
      Synth::LowPass(out, 900);
      break;
    case Voice::Bass:
      out = Synth::Tone(Waveform::Triangle, hz[0], note.length, 0.24f, {0.01f, 0.15f, 0.7f, 0.08f});
      Synth::LowPass(out, 500);
      break;
    case Voice::Arpeggio:  // a quiet pluck on the left
      out = Synth::Tone(Waveform::Sine, hz[0], note.length, 0.06f, {0.004f, 0.3f, 0.0f, 0.04f});
      Synth::Pan(out, -0.35f);
      break;
    case Voice::Melody:  // a round flute-like tone a little to the right, with an echo
      out = Synth::Tone(Waveform::Sine, hz[0], note.length, 0.18f, {0.03f, 0.15f, 0.65f, 0.12f});
      Synth::MixInto(out, Synth::Tone(Waveform::Triangle, hz[0], note.length, 0.05f, {0.03f, 0.15f, 0.65f, 0.12f}));
      Synth::Pan(out, 0.2f);
      Synth::Echo(out, 0.75f * kBeatSeconds, 0.3f, 2);
      break;
  }
  return out;
}

const BackgroundScore::Samples& BackgroundScore::NoteSamples(const Placed& note, std::size_t& work) {
  CacheKey key{static_cast<int>(note.voice), note.keys, Synth::Frames(note.length)};
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    it = cache_.emplace(std::move(key), RenderNote(note)).first;
    work += it->second.size() / Synth::kChannels;
  }
  return it->second;
}

bool BackgroundScore::Render(std::size_t budgetFrames) {
  // Room for the loop and the notes ringing past its end, so mixing never moves the buffer.
  if (mix_.capacity() == 0) mix_.reserve((Synth::Frames(kLoopSeconds) + Synth::Frames(2.0f)) * Synth::kChannels);
  std::size_t work = 0;
  while (!Finished() && work < budgetFrames) {
    const Placed& note = notes_[next_++];
    const Samples& s = NoteSamples(note, work);
    Synth::MixInto(mix_, s, Synth::Frames(note.start));
    work += s.size() / Synth::kChannels;
  }
  return Finished();
}

std::vector<std::int16_t> BackgroundScore::TakeSamples() {
  Render(static_cast<std::size_t>(-1));
  cache_.clear();
  const std::size_t loopSamples = Synth::Frames(kLoopSeconds) * Synth::kChannels;
  mix_.resize(std::max(mix_.size(), loopSamples), 0);
  // What rings on past the end belongs to the start of the next round.
  Samples tail(mix_.begin() + static_cast<std::ptrdiff_t>(loopSamples), mix_.end());
  mix_.resize(loopSamples);
  Synth::MixInto(mix_, tail);
  return std::move(mix_);
}

}  // namespace Project::Game
