/*
 * Checks reading integers from text, shuffling a list and splitting text at a separator. Shuffling
 * draws from the shared Random, so those tests seed it first to get repeatable results.
 */
#include "game/foundation/extentions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/platform/random.h"

namespace Project::Game {
namespace {

TEST(Extentions, TryParseIntReadsDecimalIntegersOnly) {
  // The fallback 99 is not the value of any readable text here, so it marks a refusal. Outer
  // spaces and a single sign are accepted, while 2147483648 is refused for being one above the
  // 32-bit maximum.
  const struct {
    const char* text;
    std::int32_t expected;
  } cases[] = {
      {"12", 12},          {"-3", -3},        {"+4", 4},        {" 7 ", 7},
      {"0", 0},            {"2147483647", 2147483647},           {"", 99},
      {"  ", 99},          {"1.5", 99},       {"abc", 99},      {"12a", 99},
      {"2147483648", 99},  {"+-1", 99},       {"--1", 99},      {"0x10", 99},
  };
  for (const auto& c : cases) EXPECT_EQ(Extentions::TryParseInt(c.text, 99), c.expected) << '"' << c.text << '"';
}

std::vector<int> Shuffled(std::uint64_t seed) {
  Engine::Random::Seed(seed);
  std::vector<int> list(20);
  std::iota(list.begin(), list.end(), 0);
  Extentions::Shuffle(list);
  return list;
}

TEST(Extentions, ShuffleKeepsTheElementsAndReplaysUnderTheSameSeed) {
  const std::vector<int> first = Shuffled(42);
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> identity(20);
  std::iota(identity.begin(), identity.end(), 0);
  // Sorting must give 0 to 19 again, so no element was lost or doubled.
  EXPECT_EQ(sorted, identity);
  EXPECT_NE(first, identity);
  EXPECT_EQ(Shuffled(42), first);
  EXPECT_NE(Shuffled(43), first);
}

TEST(Extentions, ShuffleOfAnEmptyOrSingleListDrawsNothing) {
  Engine::Random::Seed(9);
  const int expected = Engine::Random::Range(0, 1000000);
  Engine::Random::Seed(9);
  std::vector<int> empty, single{5};
  Extentions::Shuffle(empty);
  Extentions::Shuffle(single);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(single, std::vector<int>{5});
  // After reseeding, this is still the first draw. Had either shuffle used a number, the value
  // would differ.
  EXPECT_EQ(Engine::Random::Range(0, 1000000), expected);
}

}  // namespace
}  // namespace Project::Game

TEST(ExtentionsSplit, KeepsEveryPartIncludingEmptyOnes) {
  using Parts = std::vector<std::string_view>;
  // There is one part more than there are separators: "a,,b," has three commas and gives four
  // parts, and empty text gives one empty part.
  struct Case {
    const char* text;
    char separator;
    Parts parts;
  } cases[] = {{"12,-1,5", ',', {"12", "-1", "5"}},
               {"", ',', {""}},
               {"a,,b,", ',', {"a", "", "b", ""}},
               {"Block-3-7", '-', {"Block", "3", "7"}}};
  for (const Case& c : cases) EXPECT_EQ(Project::Game::Extentions::Split(c.text, c.separator), c.parts) << c.text;
}
