/*
 * Synthesises short effect clips by name: Get looks in a map held for the run, and on a miss Make
 * picks the recipe, a sweep, a tone, a run of notes or a chord. LineClear and BreakLine only turn
 * a number into a name and go through Get, so their clips share that map.
 */
#include "game/screens/game_sounds.h"

#include <map>
#include <vector>

#include "engine/audio/synth.h"

namespace Project::Game {
namespace {
using Engine::Synth;
using Engine::Waveform;
using Samples = std::vector<std::int16_t>;

Samples Notes(std::initializer_list<const char*> names, float each, Waveform wave, float volume) {
  std::vector<Engine::Note> notes;
  for (const char* n : names) notes.push_back({Synth::Frequency(n), each, 1.0f});
  return Synth::Melody(notes, wave, volume, {0.004f, 0.04f, 0.6f, 0.05f});
}

// A chord struck at once: each note mixed in at the same frame.
Samples Chord(std::initializer_list<const char*> names, float length, Waveform wave, float volume) {
  Samples out;
  for (const char* n : names)
    Synth::MixInto(out, Synth::Tone(wave, Synth::Frequency(n), length, volume, {0.005f, 0.1f, 0.4f, 0.2f}));
  return out;
}

Samples Make(const std::string& name) {
  if (name == GameSounds::kTouch) return Synth::Sweep(Waveform::Sine, 520, 780, 0.07f, 0.35f);
  if (name == GameSounds::kPlace) return Synth::Tone(Waveform::Triangle, 196, 0.09f, 0.5f, {0.002f, 0.03f, 0.3f, 0.04f});
  if (name == GameSounds::kNotPlaced) return Synth::Sweep(Waveform::Sine, 600, 300, 0.12f, 0.3f);
  if (name == GameSounds::kGameOver) return Notes({"G4", "E4", "C4", "G3"}, 0.16f, Waveform::Triangle, 0.45f);
  if (name == GameSounds::kBlockOver) return Synth::Sweep(Waveform::Noise, 400, 80, 0.6f, 0.25f);
  // Each further line adds one note to the same rising run, so the chime grows from two notes for
  // one line to five for four.
  if (name == "line_clear_1") return Notes({"C5", "E5"}, 0.07f, Waveform::Triangle, 0.45f);
  if (name == "line_clear_2") return Notes({"C5", "E5", "G5"}, 0.07f, Waveform::Triangle, 0.45f);
  if (name == "line_clear_3") return Notes({"C5", "E5", "G5", "C6"}, 0.07f, Waveform::Triangle, 0.45f);
  if (name == "line_clear_4") return Notes({"C5", "E5", "G5", "C6", "E6"}, 0.07f, Waveform::Triangle, 0.45f);
  // The volume is per note and the notes add up, so fuller chords use less each: two at 0.25 sum
  // to 0.5, five at 0.16 to 0.8.
  if (name == "break_line_0") return Chord({"C5", "G5"}, 0.35f, Waveform::Sine, 0.25f);
  if (name == "break_line_1") return Chord({"D5", "F#5", "A5"}, 0.45f, Waveform::Sine, 0.22f);
  if (name == "break_line_2") return Chord({"C5", "E5", "G5", "C6", "E6"}, 0.8f, Waveform::Sine, 0.16f);
  if (name == "break_line_3") return Chord({"E5", "G#5", "B5", "E6"}, 0.6f, Waveform::Sine, 0.18f);
  return {};
}
}  // namespace

std::shared_ptr<Engine::AudioClip> GameSounds::Get(const std::string& name) {
  static std::map<std::string, std::shared_ptr<Engine::AudioClip>> made;
  if (auto it = made.find(name); it != made.end()) return it->second;
  Samples samples = Make(name);
  // No samples means Make has no recipe for the name. Returning before the map is touched keeps
  // null entries out of it.
  if (samples.empty()) return nullptr;
  auto clip = Engine::AudioClip::FromSamples(name, std::move(samples));
  made[name] = clip;
  return clip;
}

std::shared_ptr<Engine::AudioClip> GameSounds::LineClear(int lines) {
  // Clamped to the four recipes Make knows: 0 gives line_clear_1 and 7 gives line_clear_4.
  return Get("line_clear_" + std::to_string(lines < 1 ? 1 : lines > 4 ? 4 : lines));
}

// Not clamped, unlike LineClear: entry 4 asks for break_line_4, which has no recipe, and yields
// null.
std::shared_ptr<Engine::AudioClip> GameSounds::BreakLine(int entry) { return Get("break_line_" + std::to_string(entry)); }

}  // namespace Project::Game
