#include "game/screens/game_sounds.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <random>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "game/screens/background_score.h"

namespace Project::Game {
namespace {
using Engine::Envelope;
using Engine::Synth;
using Engine::Waveform;
using Samples = std::vector<std::int16_t>;

float Hz(const char* note) { return Synth::Frequency(note); }
std::size_t At(float seconds) { return Synth::Frames(seconds); }

// A struck tone that dies away: a fundamental with two fainter overtones, like a small bell.
Samples Bell(float hz, float duration, float volume) {
  Samples out = Synth::Tone(Waveform::Sine, hz, duration, volume * 0.7f, {0.002f, duration, 0.0f, 0.01f});
  Synth::MixInto(out, Synth::Tone(Waveform::Sine, hz * 2, duration * 0.6f, volume * 0.2f, {0.002f, duration * 0.6f, 0, 0.01f}));
  Synth::MixInto(out, Synth::Tone(Waveform::Sine, hz * 3, duration * 0.3f, volume * 0.1f, {0.001f, duration * 0.3f, 0, 0.01f}));
  return out;
}

// A plucked note: quick attack, falls to nothing over its length.
Samples Pluck(Waveform wave, float hz, float duration, float volume) {
  return Synth::Tone(wave, hz, duration, volume, {0.003f, duration * 0.9f, 0.0f, 0.02f});
}

// A short burst of softened noise: taps, knocks and the hiss under a sweep.
Samples Burst(float duration, float volume, float cutoffHz, float attack = 0.002f) {
  Samples out = Synth::Tone(Waveform::Noise, 0, duration, volume, {attack, duration - attack, 0.0f, 0.01f});
  Synth::LowPass(out, cutoffHz);
  return out;
}

// Many small noise grains of falling brightness: blocks crumbling apart.
Samples Crumble(float duration, float volume, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  Samples out(At(duration) * Synth::kChannels, 0);
  const int grains = static_cast<int>(duration * 60);
  for (int g = 0; g < grains; ++g) {
    float t = Engine::Random::Range(rng, 0.0f, duration * 0.8f);
    float fade = 1.0f - t / duration;
    Samples grain = Burst(Engine::Random::Range(rng, 0.015f, 0.04f), volume * fade, 700 + 2200 * fade);
    Synth::Pan(grain, Engine::Random::Range(rng, -0.6f, 0.6f));
    Synth::MixInto(out, grain, At(t));
  }
  Synth::MixInto(out, Burst(duration * 0.5f, volume * 0.6f, 500));  // the low body of the break
  return out;
}

// Notes struck one after another, step seconds apart.
Samples Arpeggio(const std::vector<const char*>& notes, float step, float noteLength, float volume) {
  Samples out;
  for (std::size_t i = 0; i < notes.size(); ++i) Synth::MixInto(out, Bell(Hz(notes[i]), noteLength, volume), At(step * i));
  return out;
}

// A held major chord that swells and fades: the reward under the bigger clears.
Samples Glow(const std::vector<const char*>& notes, float duration, float volume) {
  std::vector<float> hz;
  for (const char* n : notes) hz.push_back(Hz(n));
  Samples out = Synth::Chord(Waveform::Triangle, hz, duration, volume, {0.04f, 0.2f, 0.6f, duration * 0.5f});
  Synth::LowPass(out, 2500);
  return out;
}

// High quick bells scattered over the stereo field: sparkle.
Samples Sparkle(float duration, float volume, std::uint64_t seed) {
  static const char* kHigh[] = {"C7", "E7", "G7", "A6", "D7", "G6"};
  std::mt19937_64 rng(seed);
  Samples out(At(duration) * Synth::kChannels, 0);
  for (int i = 0; i < static_cast<int>(duration * 14); ++i) {
    Samples b = Bell(Hz(kHigh[Engine::Random::Range(rng, 0, 6)]), 0.18f, volume);
    Synth::Pan(b, Engine::Random::Range(rng, -0.8f, 0.8f));
    Synth::MixInto(out, b, At(Engine::Random::Range(rng, 0.0f, duration - 0.18f)));
  }
  return out;
}

Samples Done(Samples s, float peak) {
  Synth::Normalize(s, peak);
  return s;
}

// A wooden knock: a low thud that drops in pitch, with a click on top.
Samples MakePlace() {
  Samples out = Synth::Sweep(Waveform::Sine, 190, 105, 0.12f, 0.5f, {0.002f, 0.11f, 0.0f, 0.01f});
  Synth::MixInto(out, Burst(0.018f, 0.25f, 3500));
  Synth::MixInto(out, Synth::Tone(Waveform::Triangle, 380, 0.05f, 0.12f, {0.001f, 0.05f, 0, 0.005f}));
  return Done(out, 0.7f);
}

// A soft falling "bwoop": the move was refused and the shape goes home.
Samples MakeNotPlaced() {
  Samples out = Synth::Sweep(Waveform::Triangle, 330, 180, 0.2f, 0.45f, {0.006f, 0.05f, 0.7f, 0.09f});
  Synth::LowPass(out, 2200);
  return Done(out, 0.55f);
}

// A light rising pip: the shape leaves the tray.
Samples MakeLift() {
  Samples out = Synth::Sweep(Waveform::Sine, 440, 780, 0.08f, 0.4f, {0.004f, 0.03f, 0.6f, 0.03f});
  Synth::MixInto(out, Burst(0.01f, 0.1f, 5000));
  return Done(out, 0.45f);
}

// A swish as the line goes, then a rising run of bells: more lines, more notes, higher and fuller.
Samples MakeLineClear(int lines) {
  static const std::vector<const char*> kRun = {"C5", "E5", "G5", "C6", "E6"};
  Samples out = Burst(0.22f + 0.05f * lines, 0.1f, 1800 + 300 * lines, 0.05f);
  Synth::LowPass(out, 3000);  // twice: a steeper slope, a softer hiss under the bells
  std::vector<const char*> run(kRun.begin(), kRun.begin() + lines + 1);
  Synth::MixInto(out, Arpeggio(run, 0.07f, 0.4f, 0.3f), At(0.03f));
  const float end = 0.03f + 0.07f * lines;
  if (lines >= 3) Synth::MixInto(out, Glow({"C5", "E5", "G5", "C6"}, 0.5f + 0.1f * lines, 0.3f), At(end));
  if (lines >= 4) Synth::MixInto(out, Sparkle(0.6f, 0.08f, 4), At(end));
  return Done(out, 0.6f + 0.04f * lines);
}

// The extra break sounds: blocks crumbling under a chime that grows with the praise.
Samples MakeBreak(int size) {
  Samples out = Crumble(0.2f + 0.1f * size, 0.22f, 10 + static_cast<std::uint64_t>(size));
  switch (size) {
    case 0:  // Good
      Synth::MixInto(out, Arpeggio({"G5", "C6"}, 0.08f, 0.35f, 0.3f), At(0.05f));
      break;
    case 1:  // Great
      Synth::MixInto(out, Arpeggio({"E5", "G5", "C6"}, 0.07f, 0.4f, 0.3f), At(0.05f));
      Synth::MixInto(out, Glow({"C5", "G5", "C6"}, 0.5f, 0.2f), At(0.2f));
      break;
    case 2:  // Amazing
      Synth::MixInto(out, Arpeggio({"C5", "E5", "G5", "C6", "E6"}, 0.06f, 0.4f, 0.3f), At(0.05f));
      Synth::MixInto(out, Glow({"C6", "E6", "G6"}, 0.8f, 0.25f), At(0.3f));
      Synth::MixInto(out, Sparkle(0.7f, 0.07f, 2), At(0.3f));
      break;
    default: {  // Excellent: a short fanfare and the fullest chord
      Samples horn = Synth::Melody({{Hz("G4"), 0.09f}, {Hz("C5"), 0.09f}, {Hz("E5"), 0.09f}, {Hz("G5"), 0.12f}},
                                   Waveform::Saw, 0.3f, {0.01f, 0.04f, 0.7f, 0.03f});
      Synth::LowPass(horn, 2500);
      Synth::MixInto(out, horn, At(0.04f));
      Synth::MixInto(out, Glow({"C5", "E5", "G5", "C6"}, 1.0f, 0.3f), At(0.43f));
      Synth::MixInto(out, Bell(Hz("C6"), 0.6f, 0.25f), At(0.43f));
      Synth::MixInto(out, Sparkle(0.9f, 0.07f, 3), At(0.43f));
    }
  }
  return Done(out, 0.75f);
}

// Four slow falling notes in a brassy tone, the last one held: the game is lost.
Samples MakeGameOver() {
  Samples out = Synth::Melody({{Hz("G4"), 0.28f}, {Hz("F#4"), 0.28f}, {Hz("F4"), 0.28f}},
                              Waveform::Saw, 0.35f, {0.03f, 0.08f, 0.8f, 0.06f});
  Synth::MixInto(out, Synth::Sweep(Waveform::Saw, Hz("E4"), Hz("E4") * 0.97f, 0.8f, 0.35f, {0.03f, 0.1f, 0.8f, 0.45f}),
                 At(0.84f));
  Synth::LowPass(out, 1400);
  return Done(out, 0.7f);
}

// Soft ticks running down in pitch and a low rumble: the board turning grey cell by cell.
Samples MakeBlockOver() {
  Samples out = Burst(0.9f, 0.12f, 300, 0.1f);
  for (int i = 0; i < 12; ++i) {
    Samples tick = Synth::Tone(Waveform::Sine, 520 - 25.0f * i, 0.05f, 0.3f, {0.001f, 0.05f, 0, 0.005f});
    Synth::Pan(tick, -0.5f + i / 11.0f);
    Synth::MixInto(out, tick, At(0.06f * i));
  }
  return Done(out, 0.7f);
}

// A crisp, very short tick.
Samples MakeClick() {
  Samples out = Synth::Tone(Waveform::Sine, 1500, 0.035f, 0.45f, {0.001f, 0.03f, 0.0f, 0.004f});
  Synth::MixInto(out, Burst(0.008f, 0.15f, 6000));
  return Done(out, 0.5f);
}

// A quick bright run up the major chord and a full chord: let's play.
Samples MakeStart() {
  Samples out;
  const char* run[] = {"C5", "E5", "G5", "C6"};
  for (int i = 0; i < 4; ++i) Synth::MixInto(out, Pluck(Waveform::Triangle, Hz(run[i]), 0.2f, 0.3f), At(0.06f * i));
  Synth::MixInto(out, Glow({"C5", "E5", "G5", "C6"}, 0.55f, 0.35f), At(0.24f));
  Synth::MixInto(out, Bell(Hz("C6"), 0.5f, 0.25f), At(0.24f));
  return Done(out, 0.7f);
}

// One coin: the two-note ding of a coin caught, in a soft square tone.
Samples Ding(float low, float high, float volume) {
  Samples out = Synth::Tone(Waveform::Square, low, 0.06f, volume, {0.002f, 0.02f, 0.8f, 0.01f});
  Synth::MixInto(out, Synth::Tone(Waveform::Square, high, 0.3f, volume, {0.002f, 0.3f, 0.0f, 0.02f}), At(0.06f));
  Synth::LowPass(out, 5000);
  return out;
}

// Several coins landing one after another, each a little higher.
Samples MakeCoinFly() {
  Samples out;
  for (int i = 0; i < 4; ++i) {
    float up = std::pow(2.0f, i / 12.0f);
    Samples d = Ding(Hz("B5") * up, Hz("E6") * up, 0.22f);
    Synth::Pan(d, i % 2 ? 0.4f : -0.4f);
    Synth::MixInto(out, d, At(0.09f * i));
  }
  return Done(out, 0.6f);
}

// The ding turned downwards with coins rattling into the till: money paid.
Samples MakeCoinSpend() {
  Samples out = Ding(Hz("E6"), Hz("B5"), 0.3f);
  for (int i = 0; i < 3; ++i) Synth::MixInto(out, Burst(0.025f, 0.15f, 7000), At(0.12f + 0.05f * i));
  return Done(out, 0.6f);
}

// A glittering run up a pentatonic scale with an echo over a soft chord: something precious appears.
Samples MakeChest() {
  static const char* kRun[] = {"C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"};
  Samples out = Glow({"C5", "E5", "G5"}, 0.9f, 0.22f);
  for (int i = 0; i < 8; ++i) {
    Samples b = Bell(Hz(kRun[i]), 0.3f, 0.2f);
    Synth::Pan(b, -0.6f + 1.2f * i / 7.0f);
    Synth::MixInto(out, b, At(0.045f * i));
  }
  Synth::Echo(out, 0.12f, 0.3f, 3);
  return Done(out, 0.65f);
}

using Maker = std::function<Samples()>;
const std::vector<std::pair<std::string, Maker>>& Makers() {
  static const std::vector<std::pair<std::string, Maker>> kMakers = {
      {GameSounds::kPlace, MakePlace},
      {GameSounds::kNotPlaced, MakeNotPlaced},
      {GameSounds::kLift, MakeLift},
      {GameSounds::kLineClear1, [] { return MakeLineClear(1); }},
      {GameSounds::kLineClear2, [] { return MakeLineClear(2); }},
      {GameSounds::kLineClear3, [] { return MakeLineClear(3); }},
      {GameSounds::kLineClear4, [] { return MakeLineClear(4); }},
      {GameSounds::kBreakGood, [] { return MakeBreak(0); }},
      {GameSounds::kBreakGreat, [] { return MakeBreak(1); }},
      {GameSounds::kBreakAmazing, [] { return MakeBreak(2); }},
      {GameSounds::kBreakExcellent, [] { return MakeBreak(3); }},
      {GameSounds::kGameOver, MakeGameOver},
      {GameSounds::kBlockOver, MakeBlockOver},
      {GameSounds::kClick, MakeClick},
      {GameSounds::kStart, MakeStart},
      {GameSounds::kCoinFly, MakeCoinFly},
      {GameSounds::kCoinSpend, MakeCoinSpend},
      {GameSounds::kChest, MakeChest},
  };
  return kMakers;
}

// Rendering the music in pieces of this many frames of work keeps a piece near a tenth of a millisecond.
constexpr std::size_t kMusicPiece = 40000;

// Every clip handed out, and what of them is still to be made.
struct Library {
  std::map<std::string, std::shared_ptr<Engine::AudioClip>> clips;
  std::vector<std::string> pending;  // effects handed out silent, in the order asked
  std::shared_ptr<Engine::AudioClip> music;
  std::unique_ptr<BackgroundScore> score;  // the music while it is being rendered
};
Library& Shared() {
  static Library library;
  return library;
}

bool Known(const std::string& name) {
  const auto& names = GameSounds::Names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Fills a clip that was handed out ahead.
void MakeNow(Library& lib, std::string name) {  // a copy: the name may live in the list it leaves
  std::erase(lib.pending, name);
  Engine::AudioClip& clip = *lib.clips.at(name);
  clip.SetSamples(GameSounds::Make(name));
  clip.Chunk();  // the mixer's copy too (a conversion when the output runs another rate), not at first play
}

// One piece of the pending work; false when there was none.
bool MakeOnePiece(Library& lib) {
  if (!lib.pending.empty()) {
    MakeNow(lib, lib.pending.front());
    return true;
  }
  if (!lib.score) return false;
  if (lib.score->Render(kMusicPiece)) {
    lib.music->SetSamples(lib.score->TakeSamples());
    lib.music->Chunk();
    lib.score.reset();
  }
  return true;
}
}  // namespace

const std::vector<std::string>& GameSounds::Names() {
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (const auto& m : Makers()) names.push_back(m.first);
    return names;
  }();
  return kNames;
}

const char* GameSounds::LineClearName(int lines) {
  static const char* kByLines[] = {kLineClear1, kLineClear2, kLineClear3, kLineClear4};
  if (lines < 1) return nullptr;
  return kByLines[std::min(lines, 4) - 1];
}

const std::vector<std::string>& GameSounds::BreakLineNames() {
  static const std::vector<std::string> kNames = {kBreakGood, kBreakGreat, kBreakExcellent, kBreakAmazing};
  return kNames;
}

std::vector<std::int16_t> GameSounds::Make(const std::string& name) {
  for (const auto& m : Makers())
    if (m.first == name) return m.second();
  return {};
}

std::shared_ptr<Engine::AudioClip> GameSounds::Clip(const std::string& name) {
  Library& lib = Shared();
  auto clip = Ahead(name);
  if (clip && std::find(lib.pending.begin(), lib.pending.end(), name) != lib.pending.end()) MakeNow(lib, name);
  return clip;
}

std::shared_ptr<Engine::AudioClip> GameSounds::Ahead(const std::string& name) {
  Library& lib = Shared();
  if (auto it = lib.clips.find(name); it != lib.clips.end()) return it->second;
  if (!Known(name)) {
    Engine::LogError("GameSounds: no sound named '" + name + "'");
    return nullptr;
  }
  auto clip = Engine::AudioClip::FromSamples(name, {});
  lib.clips.emplace(name, clip);
  lib.pending.push_back(name);
  return clip;
}

std::vector<std::shared_ptr<Engine::AudioClip>> GameSounds::Ahead(const std::vector<std::string>& names) {
  std::vector<std::shared_ptr<Engine::AudioClip>> clips;
  for (const std::string& n : names) clips.push_back(Ahead(n));
  return clips;
}

std::shared_ptr<Engine::AudioClip> GameSounds::Music() {
  Library& lib = Shared();
  if (!lib.music) {
    lib.music = Engine::AudioClip::FromSamples(kMusic, {});
    lib.score = std::make_unique<BackgroundScore>();
  }
  return lib.music;
}

bool GameSounds::MakePending(double budgetMilliseconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double, std::milli>(budgetMilliseconds);
  Library& lib = Shared();
  while (MakeOnePiece(lib))
    if (Clock::now() >= deadline) break;
  return !HasPending();
}

void GameSounds::FinishPending() {
  Library& lib = Shared();
  while (MakeOnePiece(lib)) {
  }
}

bool GameSounds::HasPending() {
  const Library& lib = Shared();
  return !lib.pending.empty() || lib.score != nullptr;
}

}  // namespace Project::Game
