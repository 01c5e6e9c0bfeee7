#pragma once
// RandomSource: where the rules take their random numbers from. The game hands in its one seeded source,
// so the rules draw exactly the numbers the game's own draws would; a bot or a test hands in a
// SeededRandom. The mapping from a 64-bit generator to a range is fixed here (not left to the standard
// distributions, which differ between library versions), so a seed gives the same game everywhere.
#include <cstdint>
#include <random>

namespace Project::Game::Rules {

/// A source of uniform whole numbers and of seeds for independent generators.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  /// A whole number in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  /// A fresh seed for an independent generator (a list shuffle).
  virtual std::uint64_t NextSeed() = 0;

  /// Range drawn from a caller's own generator, with the same mapping as every source.
  static int RangeOf(std::mt19937_64& engine, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Uniform without modulo bias: draws below 2^64 mod span are rejected.
    const std::uint64_t threshold = (0 - span) % span;
    for (;;) {
      const std::uint64_t r = engine();
      if (r >= threshold) return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
    }
  }
  /// SplitMix64's finaliser: spreads a drawn number over all 64 bits (how a seed for a shuffle is made).
  static std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
  }
};

}  // namespace Project::Game::Rules
