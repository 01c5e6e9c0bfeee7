#include "engine/audio/synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Level of the envelope t seconds into a note of the given length.
float EnvelopeAt(const Envelope& e, float t, float length) {
  float level;
  if (t < e.attack) level = e.attack > 0 ? t / e.attack : 1.0f;
  else if (t < e.attack + e.decay) level = 1.0f - (1.0f - e.sustain) * ((t - e.attack) / e.decay);
  else level = e.sustain;
  float releaseStart = std::max(0.0f, length - e.release);
  if (t > releaseStart && e.release > 0) level *= std::max(0.0f, (length - t) / e.release);
  return std::clamp(level, 0.0f, 1.0f);
}

float Oscillator(Waveform w, double phase, std::uint32_t& noise) {
  double p = phase - std::floor(phase);
  switch (w) {
    case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * p));
    case Waveform::Square: return p < 0.5 ? 0.6f : -0.6f;  // squares sound louder: even them out
    case Waveform::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Waveform::Saw: return static_cast<float>(2 * p - 1) * 0.7f;
    case Waveform::Noise:
      noise = noise * 1664525u + 1013904223u;
      return static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
  }
  return 0;
}

std::int16_t ToSample(float v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

// Renders a tone whose frequency moves linearly from f0 to f1.
std::vector<std::int16_t> Render(Waveform wave, float f0, float f1, float duration, float volume, const Envelope& env) {
  std::size_t frames = Synth::Frames(duration);
  std::vector<std::int16_t> out(frames * Synth::kChannels);
  double phase = 0;
  std::uint32_t noise = 0x2545f491u;
  for (std::size_t i = 0; i < frames; ++i) {
    float t = static_cast<float>(i) / Synth::kSampleRate;
    float f = frames > 1 ? f0 + (f1 - f0) * (static_cast<float>(i) / static_cast<float>(frames - 1)) : f0;
    std::int16_t s = ToSample(Oscillator(wave, phase, noise) * volume * EnvelopeAt(env, t, duration));
    out[2 * i] = out[2 * i + 1] = s;
    phase += static_cast<double>(f) / Synth::kSampleRate;
  }
  return out;
}

}  // namespace

std::size_t Synth::Frames(float seconds) {
  return seconds > 0 ? static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * kSampleRate)) : 0;
}

std::vector<std::int16_t> Synth::Tone(Waveform wave, float frequency, float duration, float volume, Envelope env) {
  return Render(wave, frequency, frequency, duration, volume, env);
}

std::vector<std::int16_t> Synth::Sweep(Waveform wave, float fromHz, float toHz, float duration, float volume, Envelope env) {
  return Render(wave, fromHz, toHz, duration, volume, env);
}

std::vector<std::int16_t> Synth::Melody(const std::vector<Note>& notes, Waveform wave, float volume, Envelope env) {
  std::vector<std::int16_t> out;
  std::size_t at = 0;
  for (const Note& n : notes) {
    std::size_t frames = Frames(n.duration);
    if (n.frequency > 0) MixInto(out, Tone(wave, n.frequency, n.duration, volume * n.volume, env), at);
    at += frames;
  }
  out.resize(std::max(out.size(), at * kChannels), 0);  // a trailing rest still takes its time
  return out;
}

float Synth::Frequency(const std::string& name) {
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2) return 0;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return 0;
  int semitone = kSemitone[letter - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') ++semitone, ++i;
  else if (name[i] == 'b') --semitone, ++i;
  if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
  int octave = name[i] - '0';
  int fromA4 = semitone - 9 + (octave - 4) * 12;
  return 440.0f * std::pow(2.0f, fromA4 / 12.0f);
}

void Synth::MixInto(std::vector<std::int16_t>& into, const std::vector<std::int16_t>& sound, std::size_t atFrame, float gain) {
  std::size_t start = atFrame * kChannels;
  if (into.size() < start + sound.size()) into.resize(start + sound.size(), 0);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    int v = into[start + i] + static_cast<int>(std::lround(sound[i] * gain));
    into[start + i] = static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
  }
}

}  // namespace Engine
