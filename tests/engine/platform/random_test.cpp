#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace Engine {
namespace {

// A mixed run of every kind of draw, as a game would make them.
std::vector<double> Draws() {
  std::vector<double> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(Random::Range(0, 100));
    out.push_back(Random::Range(-2.0f, 2.0f));
    out.push_back(Random::Value());
    out.push_back(static_cast<double>(Random::NextSeed() % 1000003));
  }
  return out;
}

TEST(RandomTest, ASeedReplaysTheSameSequence) {
  Random::Seed(12345);
  EXPECT_EQ(Random::CurrentSeed(), 12345u);
  const std::vector<double> first = Draws();
  Random::Seed(12345);
  EXPECT_EQ(Draws(), first);
  Random::Seed(12346);
  EXPECT_NE(Draws(), first);
}

// Pinned values: a recorded seed must replay the same game on every machine and library version.
TEST(RandomTest, TheMappingFromSeedToNumbersIsFixed) {
  Random::Seed(42);
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(Random::Range(0, 1000));
  EXPECT_EQ(draws, (std::vector<int>{406, 824, 450, 662, 381, 428, 536, 144}));
  EXPECT_FLOAT_EQ(Random::Value(), 0.273874074f);
}

// A caller's own generator with the same seed gives exactly the numbers of the shared one.
TEST(RandomTest, AnOwnGeneratorUsesTheSameMapping) {
  Random::Seed(99);
  std::mt19937_64 own(99);
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(Random::Range(own, -50, 50), Random::Range(-50, 50));
    ASSERT_EQ(Random::Value(own), Random::Value());
  }
}

struct IntCase {
  int min;
  int maxExclusive;
  int lowest;   // expected smallest draw over many
  int highest;  // expected largest draw over many
};

TEST(RandomTest, IntRangeStaysInsideItsBoundsAndReachesBothEnds) {
  const std::vector<IntCase> cases = {
      {0, 10, 0, 9}, {-5, 5, -5, 4}, {7, 8, 7, 7}, {5, 5, 5, 5}, {10, 3, 10, 10}, {-1, 1, -1, 0},
  };
  Random::Seed(1);
  for (const IntCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.maxExclusive));
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.min, c.maxExclusive));
    EXPECT_EQ(*seen.begin(), c.lowest);
    EXPECT_EQ(*seen.rbegin(), c.highest);
    if (c.maxExclusive > c.min) {
      EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.maxExclusive - c.min));  // every value comes up
    }
  }
  for (int i = 0; i < 2000; ++i) {
    const int wide = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
}

struct FloatCase {
  float a;
  float b;
};

TEST(RandomTest, FloatRangeStaysBetweenItsBoundsWhicheverIsLarger) {
  const std::vector<FloatCase> cases = {
      {0.0f, 1.0f}, {1.0f, 2.0f}, {2.0f, 1.0f}, {3.0f, 3.0f}, {-1e6f, 1e-6f}};
  Random::Seed(2);
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
    const float lo = std::min(c.a, c.b);
    const float hi = std::max(c.a, c.b);
    float smallest = hi;
    float largest = lo;
    for (int i = 0; i < 5000; ++i) {
      const float v = Random::Range(c.a, c.b);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      smallest = std::min(smallest, v);
      largest = std::max(largest, v);
    }
    // The draws spread over the range rather than sticking to one end.
    EXPECT_LE(smallest, lo + (hi - lo) * 0.01f);
    EXPECT_GE(largest, hi - (hi - lo) * 0.01f);
  }
}

TEST(RandomTest, NextSeedGivesDifferentSeedsThatReplay) {
  Random::Seed(5);
  const std::uint64_t a = Random::NextSeed();
  const std::uint64_t b = Random::NextSeed();
  EXPECT_NE(a, b);
  Random::Seed(5);
  EXPECT_EQ(Random::NextSeed(), a);
  EXPECT_EQ(Random::CurrentSeed(), 5u);
}

}  // namespace
}  // namespace Engine
