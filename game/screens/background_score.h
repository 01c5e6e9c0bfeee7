#pragma once
// BackgroundScore: the game's background music, composed and rendered by our code. Sixteen bars of a
// soft major-key progression (pad chords, a bass line, a gentle arpeggio and a melody with an echo) at
// 120 beats a minute: 32 seconds before it repeats. The melody is drawn from a fixed seed, so the piece
// is the same every run. Rendering it costs more than a start-up can spare, so it is done in steps of
// bounded work spread over the first frames; the tail of the last bar is folded onto the start, so the
// loop has no seam.
#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/audio/synth.h"

namespace Project::Game {

/// The background music as a list of notes, rendered in steps.
class BackgroundScore {
 public:
  static constexpr int kBars = 16;              ///< bars before the piece repeats
  static constexpr int kBeatsPerBar = 4;        ///< four beats a bar
  static constexpr float kBeatSeconds = 0.5f;   ///< 120 beats a minute
  /// Seconds before the music repeats.
  static constexpr float kLoopSeconds = kBars * kBeatsPerBar * kBeatSeconds;

  /// Composes the piece (quick); nothing is rendered yet.
  BackgroundScore();
  /// Renders notes until about budgetFrames frames of work are done; true once every note is rendered.
  bool Render(std::size_t budgetFrames);
  /// True once every note is rendered.
  bool Finished() const { return next_ == notes_.size(); }
  /// Notes in the piece (every voice).
  std::size_t NoteCount() const { return notes_.size(); }
  /// The finished loop (stereo, 44100 Hz), rendering whatever is left first; the score is spent afterwards.
  std::vector<std::int16_t> TakeSamples();

 private:
  enum class Voice { Pad, Bass, Arpeggio, Melody };
  struct Placed {
    Voice voice;
    std::vector<int> keys;  // MIDI note numbers sounding together
    float start;            // seconds from the start of the piece
    float length;           // seconds
  };
  using Samples = std::vector<std::int16_t>;
  using CacheKey = std::tuple<int, std::vector<int>, std::size_t>;

  void Compose();
  void ComposeBar(int bar, int& melodyIndex, std::vector<Placed>& melody);
  const Samples& NoteSamples(const Placed& note, std::size_t& work);
  static Samples RenderNote(const Placed& note);

  std::vector<Placed> notes_;
  std::size_t next_ = 0;
  Samples mix_;
  std::map<CacheKey, Samples> cache_;  // a repeated note is rendered once
};

}  // namespace Project::Game
