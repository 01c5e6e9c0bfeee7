#pragma once
// SeededRandom: a RandomSource of its own, std::mt19937_64 from a seed, drawing the way the game's shared
// source does; a rules-only game started from seed N draws what a game whose only draws are the tray's
// would draw from N.
#include <cstdint>
#include <random>

#include "game/rules/random_source.h"

namespace Project::Game::Rules {

/// A seeded random source.
class SeededRandom final : public RandomSource {
 public:
  /// Starts the sequence from the seed.
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  /// Restarts the sequence from the seed.
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  /// A whole number in [minInclusive, maxExclusive).
  int Range(int minInclusive, int maxExclusive) override { return RangeOf(engine_, minInclusive, maxExclusive); }
  /// A fresh seed drawn from the sequence.
  std::uint64_t NextSeed() override { return Mix(engine_()); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace Project::Game::Rules
