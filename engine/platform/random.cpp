#include "engine/platform/random.h"

#include <algorithm>
#include <chrono>

namespace Engine {
namespace {
struct Shared {
  std::mt19937_64 engine;
  std::uint64_t seed = 0;
  bool seeded = false;
};
Shared& State() {
  static Shared shared;
  return shared;
}

// SplitMix64 finaliser: spreads a clock reading or a drawn number over all 64 bits.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

std::mt19937_64& Source() {
  Shared& s = State();
  if (!s.seeded) {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    Random::Seed(Mix(static_cast<std::uint64_t>(ticks)));
  }
  return s.engine;
}

// Uniform in [0, bound) without modulo bias: draws below 2^64 mod bound are rejected.
std::uint64_t Below(std::mt19937_64& engine, std::uint64_t bound) {
  const std::uint64_t threshold = (0 - bound) % bound;
  for (;;) {
    const std::uint64_t r = engine();
    if (r >= threshold) return r % bound;
  }
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
  Shared& s = State();
  s.engine.seed(seed);
  s.seed = seed;
  s.seeded = true;
}

std::uint64_t Random::CurrentSeed() {
  Source();
  return State().seed;
}

int Random::Range(int minInclusive, int maxExclusive) { return Range(Source(), minInclusive, maxExclusive); }

float Random::Range(float minInclusive, float maxInclusive) {
  return Range(Source(), minInclusive, maxInclusive);
}

float Random::Value() { return Value(Source()); }

std::uint64_t Random::NextSeed() { return Mix(Source()()); }

int Random::Range(std::mt19937_64& engine, int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(engine, span)));
}

float Random::Range(std::mt19937_64& engine, float minInclusive, float maxInclusive) {
  const float lo = std::min(minInclusive, maxInclusive);
  const float hi = std::max(minInclusive, maxInclusive);
  // Rounding in lo + span * t can step just past hi; the bounds are promised inclusive, so clamp.
  return std::clamp(lo + (hi - lo) * Value(engine), lo, hi);
}

float Random::Value(std::mt19937_64& engine) {
  // The top 24 bits over 2^24 - 1: every result is exact in a float and both 0 and 1 can come up.
  constexpr double kSteps = 16777215.0;
  return static_cast<float>(static_cast<double>(engine() >> 40) / kSteps);
}

}  // namespace Engine
