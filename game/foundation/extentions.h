#pragma once
// Extentions: list and parsing helpers shared by the game.
#include <cstdint>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/random.h"

namespace Project::Game {

/// Static list and text helpers.
class Extentions {
 public:
  /// Shuffles the list in place (Fisher-Yates from the back) with a generator of its own.
  template <class T>
  static void Shuffle(std::vector<T>& list);
  /// The decimal value of s, or defaultResult when s is not a 32-bit decimal integer.
  static std::int32_t TryParseInt(std::string_view s, std::int32_t defaultResult);
  /// Splits at every separator, keeping empty parts ("a,,b" gives three; "" gives one empty part).
  static std::vector<std::string_view> Split(std::string_view text, char separator);
};

template <class T>
void Extentions::Shuffle(std::vector<T>& list) {
  if (list.size() < 2) return;  // nothing to shuffle, and nothing is drawn from the shared source
  // Each call gets a fresh generator seeded from the game's seeded source rather than the clock, so a
  // seeded run shuffles the same way every time and two calls in one millisecond still differ.
  std::mt19937_64 generator(Engine::Random::NextSeed());
  auto n = static_cast<int>(list.size());
  while (n > 1) {
    const int k = Engine::Random::Range(generator, 0, n);
    --n;
    using std::swap;
    swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
  }
}

}  // namespace Project::Game
