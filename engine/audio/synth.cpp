#include "engine/audio/synth.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace Engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// The envelope of one note, with its divisions done once: it is read for every sample.
class EnvelopeCurve {
 public:
  EnvelopeCurve(const Envelope& e, float length)
      : e_(e), length_(length), releaseStart_(std::max(0.0f, length - e.release)),
        invAttack_(e.attack > 0 ? 1.0f / e.attack : 0.0f), invDecay_(e.decay > 0 ? 1.0f / e.decay : 0.0f),
        invRelease_(e.release > 0 ? 1.0f / e.release : 0.0f) {}
  // Level t seconds into the note.
  float At(float t) const {
    float level;
    if (t < e_.attack) level = t * invAttack_;
    else if (t < e_.attack + e_.decay) level = 1.0f - (1.0f - e_.sustain) * ((t - e_.attack) * invDecay_);
    else level = e_.sustain;
    if (t > releaseStart_ && e_.release > 0) level *= std::max(0.0f, (length_ - t) * invRelease_);
    return std::clamp(level, 0.0f, 1.0f);
  }

 private:
  Envelope e_;
  float length_, releaseStart_, invAttack_, invDecay_, invRelease_;
};

// One period of a sine in a table: a look-up and a blend cost a fraction of std::sin, which long sounds
// (the music) would otherwise spend most of their making in. The error is far below one 16-bit step.
constexpr int kSineSteps = 4096;
std::array<float, kSineSteps + 1> MakeSineTable() {
  std::array<float, kSineSteps + 1> t{};
  for (int i = 0; i <= kSineSteps; ++i) t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kSineSteps));
  return t;
}
const std::array<float, kSineSteps + 1> kSineTable = MakeSineTable();

float Sine(double p) {
  const double x = p * kSineSteps;
  const auto i = static_cast<std::size_t>(x);
  const float f = static_cast<float>(x - static_cast<double>(i));
  return kSineTable[i] + (kSineTable[i + 1] - kSineTable[i]) * f;
}

// One sample of a waveform at a phase in [0, 1).
inline float Oscillator(Waveform w, double p, std::uint32_t& noise) {
  switch (w) {
    case Waveform::Sine: return Sine(p);
    case Waveform::Square: return p < 0.5 ? 0.6f : -0.6f;  // squares sound louder: even them out
    case Waveform::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Waveform::Saw: return static_cast<float>(2 * p - 1) * 0.7f;
    case Waveform::Noise:
      noise = noise * 1664525u + 1013904223u;
      return static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
  }
  return 0;
}

// Rounds half away from zero, as lround does, without its cost (it runs once per sample).
int Round(double v) { return static_cast<int>(v + (v >= 0 ? 0.5 : -0.5)); }

std::int16_t ToSample(float v) { return static_cast<std::int16_t>(Round(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

// Renders a tone whose frequency moves linearly from f0 to f1; one loop per waveform, so the choice of
// oscillator is made once rather than for every sample.
template <Waveform W>
void RenderWave(std::vector<std::int16_t>& out, float f0, float f1, float duration, float volume, const Envelope& env) {
  const std::size_t frames = out.size() / Synth::kChannels;
  const EnvelopeCurve curve(env, duration);
  const float invRate = 1.0f / Synth::kSampleRate;
  const float glide = frames > 1 ? (f1 - f0) / static_cast<float>(frames - 1) : 0.0f;
  double phase = 0;
  std::uint32_t noise = 0x2545f491u;
  for (std::size_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) * invRate;
    const float f = f0 + glide * static_cast<float>(i);
    const std::int16_t s = ToSample(Oscillator(W, phase, noise) * volume * curve.At(t));
    out[2 * i] = out[2 * i + 1] = s;
    phase += static_cast<double>(f) * invRate;
    if (phase >= 1.0) phase -= std::floor(phase);
  }
}

std::vector<std::int16_t> Render(Waveform wave, float f0, float f1, float duration, float volume, const Envelope& env) {
  std::vector<std::int16_t> out(Synth::Frames(duration) * Synth::kChannels);
  switch (wave) {
    case Waveform::Sine: RenderWave<Waveform::Sine>(out, f0, f1, duration, volume, env); break;
    case Waveform::Square: RenderWave<Waveform::Square>(out, f0, f1, duration, volume, env); break;
    case Waveform::Triangle: RenderWave<Waveform::Triangle>(out, f0, f1, duration, volume, env); break;
    case Waveform::Saw: RenderWave<Waveform::Saw>(out, f0, f1, duration, volume, env); break;
    case Waveform::Noise: RenderWave<Waveform::Noise>(out, f0, f1, duration, volume, env); break;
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

std::vector<std::int16_t> Synth::Chord(Waveform wave, const std::vector<float>& frequencies, float duration,
                                       float volume, Envelope env) {
  std::vector<std::int16_t> out(Frames(duration) * kChannels, 0);
  if (frequencies.empty()) return out;
  float each = volume / static_cast<float>(frequencies.size());
  for (float f : frequencies) MixInto(out, Tone(wave, f, duration, each, env));
  return out;
}

void Synth::LowPass(std::vector<std::int16_t>& sound, float cutoffHz) {
  if (cutoffHz <= 0) return;
  // The smoothing factor of an RC filter with this cutoff, sampled at the synth's rate.
  const double rc = 1.0 / (kTwoPi * cutoffHz);
  const double dt = 1.0 / kSampleRate;
  const double alpha = dt / (rc + dt);
  for (int ch = 0; ch < kChannels; ++ch) {
    double y = 0;
    for (std::size_t i = static_cast<std::size_t>(ch); i < sound.size(); i += kChannels) {
      y += alpha * (sound[i] - y);
      sound[i] = static_cast<std::int16_t>(Round(y));
    }
  }
}

void Synth::Pan(std::vector<std::int16_t>& sound, float pan) {
  pan = std::clamp(pan, -1.0f, 1.0f);
  const float left = std::min(1.0f, 1.0f - pan), right = std::min(1.0f, 1.0f + pan);
  for (std::size_t i = 0; i + 1 < sound.size(); i += kChannels) {
    sound[i] = static_cast<std::int16_t>(Round(sound[i] * left));
    sound[i + 1] = static_cast<std::int16_t>(Round(sound[i + 1] * right));
  }
}

void Synth::Echo(std::vector<std::int16_t>& sound, float delay, float feedback, int repeats) {
  const std::size_t step = Frames(delay);
  if (step == 0 || repeats <= 0) return;
  const std::vector<std::int16_t> dry = sound;
  float gain = 1.0f;
  for (int r = 1; r <= repeats; ++r) {
    gain *= feedback;
    MixInto(sound, dry, step * static_cast<std::size_t>(r), gain);
  }
}

float Synth::Peak(const std::vector<std::int16_t>& sound) {
  int peak = 0;
  for (std::int16_t s : sound) peak = std::max(peak, std::abs(int{s}));
  return std::min(1.0f, static_cast<float>(peak) / 32767.0f);
}

void Synth::Normalize(std::vector<std::int16_t>& sound, float peak) {
  const float now = Peak(sound);
  if (now <= 0) return;
  const float gain = std::clamp(peak, 0.0f, 1.0f) / now;
  for (std::int16_t& s : sound) s = ToSample(s / 32767.0f * gain);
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
  std::int16_t* out = into.data() + start;
  if (gain == 1.0f) {  // the common case, kept free of rounding: long mixes (the music) spend their time here
    for (std::size_t i = 0; i < sound.size(); ++i)
      out[i] = static_cast<std::int16_t>(std::clamp(out[i] + int{sound[i]}, -32768, 32767));
    return;
  }
  for (std::size_t i = 0; i < sound.size(); ++i) {
    int v = out[i] + Round(sound[i] * gain);
    out[i] = static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
  }
}

}  // namespace Engine
