/*
 * Checks the names of the stored settings and the helpers that read and write yes/no values as
 * text. A fresh in-memory store is made current for each test, and the helpers reach it through
 * that global pointer. The tests put raw text under the literal key and read through the constant,
 * or write through the constant and read the literal key back, so a changed key string fails as
 * surely as a changed parse. Two text forms run side by side: a capitalised one that is read
 * leniently and a lower-case one that must match exactly.
 */
#include "game/foundation/pref_keys.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"

namespace Project::Game {
namespace {

class PrefKeysTest : public ::testing::Test {
 protected:
  // The log is cleared because two of the tests look at how many lines a read has added.
  void SetUp() override {
    store.Open(":memory:");
    Engine::Prefs::SetCurrent(&store);
    Engine::Log::Clear();
  }
  // The current pointer refers to a member of the fixture, so it is reset before that member is
  // destroyed.
  void TearDown() override { Engine::Prefs::SetCurrent(nullptr); }
  Engine::Prefs store;
};

TEST_F(PrefKeysTest, ModeKeysAreThePrefixAndTheModeName) {
  EXPECT_EQ(PrefKeys::BestScore(GameMode::CLASSIC), "BestScore_CLASSIC");
  // No underscore joins prefix and mode in this key, unlike the other two; adding one would look
  // under a different key.
  EXPECT_EQ(PrefKeys::GameProgress(GameMode::TIMED), "GameProgressTIMED");
  EXPECT_EQ(PrefKeys::IsHelpShown(GameMode::ADVANCE), "isHelpShown_ADVANCE");
}

TEST_F(PrefKeysTest, TrueFalseKeysParseEitherCase) {
  // Where text is stored, the fallback is the opposite of the expected result, so a parse that
  // quietly fell back would fail. " True " shows that surrounding spaces are ignored.
  const struct {
    const char* stored;  // null: key absent
    bool fallback;
    bool expected;
  } cases[] = {
      {nullptr, true, true}, {nullptr, false, false}, {"True", false, true},  {"False", true, false},
      {"true", false, true}, {"FALSE", true, false},  {" True ", false, true},
  };
  for (const auto& c : cases) {
    store.DeleteKey("Old-Player");
    if (c.stored) store.SetString("Old-Player", c.stored);
    EXPECT_EQ(PrefKeys::ReadTrueFalse(PrefKeys::OldPlayer, c.fallback), c.expected) << (c.stored ? c.stored : "absent");
  }
}

TEST_F(PrefKeysTest, ADefaultGivenAsStoredTextReadsLikeAStoredValue) {
  // The key is absent here, so the default text itself goes through the parser.
  EXPECT_FALSE(PrefKeys::ReadTrueFalse(PrefKeys::OldPlayer, PrefKeys::OldPlayerDefault));
  EXPECT_FALSE(PrefKeys::ReadTrueFalse(PrefKeys::CompleteChest, PrefKeys::CompleteChestDefault));
  EXPECT_TRUE(PrefKeys::ReadTrueFalse(PrefKeys::OldPlayer, "True"));
  store.SetString("Old-Player", "true");
  EXPECT_TRUE(PrefKeys::ReadTrueFalse(PrefKeys::OldPlayer, PrefKeys::OldPlayerDefault));
  EXPECT_TRUE(Engine::Log::Lines().empty());
}

TEST_F(PrefKeysTest, AnUnreadableTrueFalseValueIsLoggedGivesTheDefaultAndStays) {
  store.SetString("Gameplay_Status", "maybe");
  EXPECT_TRUE(PrefKeys::ReadTrueFalse(PrefKeys::GameplayStatus, true));
  EXPECT_FALSE(PrefKeys::ReadTrueFalse(PrefKeys::GameplayStatus, false));
  // One line for each of the two reads: the bad value is not replaced, so the second read meets it
  // again.
  EXPECT_EQ(Engine::Log::Lines().size(), 2u);
  EXPECT_EQ(store.GetString("Gameplay_Status", ""), "maybe");
}

TEST_F(PrefKeysTest, LowerTrueKeysCountOnlyTheExactLowerCaseYes) {
  const struct {
    const char* stored;
    // No case folding and no trimming here: "True" and " true" both count as no, though
    // ReadTrueFalse takes either case and ignores spaces.
    bool expected;
  } cases[] = {{nullptr, false}, {"true", true}, {"True", false}, {"TRUE", false}, {"false", false}, {" true", false}};
  for (const auto& c : cases) {
    store.DeleteKey("newBestScore");
    if (c.stored) store.SetString("newBestScore", c.stored);
    EXPECT_EQ(PrefKeys::ReadLowerTrue(PrefKeys::NewBestScore), c.expected) << (c.stored ? c.stored : "absent");
  }
}

TEST_F(PrefKeysTest, WritersUseEachKeysOwnTextForm) {
  PrefKeys::WriteTrueFalse(PrefKeys::OldPlayer, true);
  PrefKeys::WriteLowerTrue(PrefKeys::CompleteChest, true);
  // The capital matters: ReadLowerTrue would take "True" for a no.
  EXPECT_EQ(store.GetString("Old-Player", ""), "True");
  EXPECT_EQ(store.GetString("Complete_Chest", ""), "true");
  PrefKeys::WriteTrueFalse(PrefKeys::OldPlayer, false);
  PrefKeys::WriteLowerTrue(PrefKeys::CompleteChest, false);
  EXPECT_EQ(store.GetString("Old-Player", ""), "False");
  EXPECT_EQ(store.GetString("Complete_Chest", ""), "false");
}

}  // namespace
}  // namespace Project::Game
