#pragma once
// The one random source of the game. A run started with the same seed draws the same numbers on every
// machine: the engine is std::mt19937_64 (fully defined by the standard) and the mapping to ranges is
// ours, because the standard distributions differ between library versions. Main thread only.
#include <cstdint>
#include <random>

namespace Engine {

class Random {
 public:
  /// Restarts the shared sequence from this seed.
  static void Seed(std::uint64_t seed);
  /// The seed the shared sequence started from (seeding from the clock first if nothing seeded it yet).
  static std::uint64_t CurrentSeed();
  /// A whole number in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  static int Range(int minInclusive, int maxExclusive);
  /// A float between the two bounds, both inclusive; either bound may be the larger.
  static float Range(float minInclusive, float maxInclusive);
  /// A float in [0, 1], both ends inclusive.
  static float Value();
  /// A fresh seed drawn from the shared sequence, for an independent generator (a list shuffle).
  static std::uint64_t NextSeed();
  /// Range(int, int) drawn from a caller's own generator, with the same mapping.
  static int Range(std::mt19937_64& engine, int minInclusive, int maxExclusive);
  /// Range(float, float) drawn from a caller's own generator, with the same mapping.
  static float Range(std::mt19937_64& engine, float minInclusive, float maxInclusive);
  /// Value() drawn from a caller's own generator, with the same mapping.
  static float Value(std::mt19937_64& engine);
};

}  // namespace Engine
