#pragma once
// EngineRandomSource: the game's one seeded random source as the rules see it, so the rules' tray draw
// takes its numbers from the same sequence, in the same order, as every other draw of the game.
#include <cstdint>

#include "engine/platform/random.h"
#include "game/rules/random_source.h"

namespace Project::Game {

/// Engine::Random as a Rules::RandomSource.
class EngineRandomSource final : public Rules::RandomSource {
 public:
  /// Engine::Random::Range.
  int Range(int minInclusive, int maxExclusive) override { return Engine::Random::Range(minInclusive, maxExclusive); }
  /// Engine::Random::NextSeed.
  std::uint64_t NextSeed() override { return Engine::Random::NextSeed(); }
};

}  // namespace Project::Game
