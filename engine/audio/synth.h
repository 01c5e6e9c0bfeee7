#pragma once
// Synth: the game's sounds are made here rather than loaded. It renders tones (sine, square, triangle,
// saw, noise) shaped by an ADSR envelope, pitch sweeps and short melodies from note lists, as 16-bit
// stereo PCM at 44100 Hz (left and right interleaved). Noise is seeded, so a sound is the same every run.
// Chords, a low-pass filter, stereo balance, echo and normalising shape and combine what it renders.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// The shape of one oscillator period.
enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// Attack, decay and release in seconds; sustain is the level held between decay and release (0..1).
struct Envelope {
  float attack = 0.005f;   ///< rise to full level
  float decay = 0.05f;     ///< fall to the sustain level
  float sustain = 0.7f;    ///< level held until the release
  float release = 0.05f;   ///< fade out at the end of the note (inside its duration)
};

/// One note of a melody.
struct Note {
  float frequency = 0;     ///< Hz; 0 is a rest
  float duration = 0.1f;   ///< seconds
  float volume = 1.0f;     ///< 0..1
};

/// Renders PCM sound from simple descriptions.
class Synth {
 public:
  /// Frames per second of everything the synth makes.
  static constexpr int kSampleRate = 44100;
  /// Interleaved channels (stereo).
  static constexpr int kChannels = 2;

  /// One tone of duration seconds at volume 0..1.
  static std::vector<std::int16_t> Tone(Waveform wave, float frequency, float duration, float volume = 0.5f,
                                        Envelope env = {});
  /// A tone whose pitch glides from one frequency to another (whooshes, drops, rises).
  static std::vector<std::int16_t> Sweep(Waveform wave, float fromHz, float toHz, float duration,
                                         float volume = 0.5f, Envelope env = {});
  /// Notes played one after another, each with the envelope.
  static std::vector<std::int16_t> Melody(const std::vector<Note>& notes, Waveform wave, float volume = 0.5f,
                                          Envelope env = {});
  /// Several tones of one waveform sounding together, sharing the volume equally (a chord, a tone with overtones).
  static std::vector<std::int16_t> Chord(Waveform wave, const std::vector<float>& frequencies, float duration,
                                         float volume = 0.5f, Envelope env = {});
  /// Softens a sound in place: a one-pole low-pass filter per channel with the given cutoff.
  static void LowPass(std::vector<std::int16_t>& sound, float cutoffHz);
  /// Moves a sound between the speakers in place: -1 left only, 0 unchanged, 1 right only.
  static void Pan(std::vector<std::int16_t>& sound, float pan);
  /// Adds repeats of a sound every delay seconds, each feedback times the one before; grows the buffer.
  static void Echo(std::vector<std::int16_t>& sound, float delay, float feedback, int repeats);
  /// Scales a sound in place so that its loudest sample reaches peak (0..1); silence stays silent.
  static void Normalize(std::vector<std::int16_t>& sound, float peak);
  /// The loudest sample of a sound as a part of full scale (0..1).
  static float Peak(const std::vector<std::int16_t>& sound);
  /// The frequency of a note name such as "A4", "C#5" or "Bb3"; 0 for a rest ("-") or an unknown name.
  static float Frequency(const std::string& noteName);
  /// Adds sound into a buffer at a frame offset with a gain, growing it as needed and clipping.
  static void MixInto(std::vector<std::int16_t>& into, const std::vector<std::int16_t>& sound,
                      std::size_t atFrame = 0, float gain = 1.0f);
  /// Number of frames in a duration.
  static std::size_t Frames(float seconds);
};

}  // namespace Engine
