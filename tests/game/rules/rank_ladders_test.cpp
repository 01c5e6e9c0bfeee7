/*
 * Pins down the score-to-rank rules of RankLadders at the scores where they differ. BadgeFor moves
 * up only once a score is past a threshold, RankNameFor as soon as it is reached, and
 * CheckNewRankIndex and RaisesRank answer for a score together with a rank index. The first two
 * tests check the rules by themselves. The last runs the same scores through LeaderBoard,
 * AnalyticsConnector and a ReferenceHelper placed in a scene, so a change to one side alone fails
 * there.
 */
#include "game/rules/rank_ladders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/analytics/analytics_connector.h"
#include "game/foundation/reference_helper.h"
#include "game/leaderboard/leader_board.h"

using Project::Game::Rules::RankLadders;

namespace {
// A name that is not in the table gives the table's size, one past the last rank, instead of an
// error.
std::int32_t NameIndex(std::string_view name) {
  const auto& names = RankLadders::kRankNames;
  return static_cast<std::int32_t>(std::find(names.begin(), names.end(), name) - names.begin());
}
}  // namespace

TEST(RulesRankLadders, TheLaddersDisagreeByOneRankAtEveryThreshold) {
  for (std::size_t i = 1; i <= 10; ++i) {
    const std::int32_t t = RankLadders::kRankScores[i];
    // The leaderboard badge still shows the lower rank at the threshold, the report name the higher one.
    EXPECT_EQ(RankLadders::BadgeFor(t).index + 1, NameIndex(RankLadders::RankNameFor(t))) << t;
    // One point either side they agree.
    EXPECT_EQ(RankLadders::BadgeFor(t - 1).index, NameIndex(RankLadders::RankNameFor(t - 1))) << t;
    EXPECT_EQ(RankLadders::BadgeFor(t + 1).index, NameIndex(RankLadders::RankNameFor(t + 1))) << t;
  }
}

TEST(RulesRankLadders, BoundaryCases) {
  EXPECT_EQ(RankLadders::BadgeFor(24000).name, "Beginner");
  EXPECT_EQ(RankLadders::BadgeFor(24001).name, "Novice");
  EXPECT_EQ(RankLadders::BadgeFor(270000).name, "Grand Champion");
  EXPECT_EQ(RankLadders::BadgeFor(270001).name, "Supreme Champion");
  EXPECT_EQ(RankLadders::BadgeFor(270001).index, 10);
  EXPECT_EQ(RankLadders::RankNameFor(23999), "Beginner");
  EXPECT_EQ(RankLadders::RankNameFor(24000), "Novice");
  EXPECT_EQ(RankLadders::RankNameFor(269999), "Grand Champion");
  EXPECT_EQ(RankLadders::RankNameFor(270000), "Supreme Champion");
  // In-game: equal to a threshold is reached but raises nothing; past it raises.
  EXPECT_EQ(RankLadders::CheckNewRankIndex(24000, 0), 1);
  EXPECT_EQ(RankLadders::CheckNewRankIndex(29999, 1), 1);
  EXPECT_EQ(RankLadders::CheckNewRankIndex(30000, 1), 2);
  EXPECT_EQ(RankLadders::CheckNewRankIndex(300000, 3), 3);
  EXPECT_EQ(RankLadders::CheckNewRankIndex(65000, 2), 3);
  // The second argument here is the rank whose threshold is tested, while CheckNewRankIndex takes
  // the rank held: 24000 goes with 1 here and with 0 above.
  EXPECT_FALSE(RankLadders::RaisesRank(24000, 1));
  EXPECT_TRUE(RankLadders::RaisesRank(24001, 1));
  // 300000 is far past the threshold of rank 1 yet raises nothing, just as CheckNewRankIndex
  // leaves rank 3 unchanged at that score.
  EXPECT_FALSE(RankLadders::RaisesRank(300000, 1));
  EXPECT_FALSE(RankLadders::RaisesRank(50000, 12));
  EXPECT_FALSE(RankLadders::RaisesRank(50000, -1));
}

// The screens that read a rank answer as the rules do, around every threshold.
TEST(RulesRankLadders, TheGameReadsTheSameLadders) {
  Engine::Runtime rt;
  auto& helper = rt.ActiveScene().CreateObject("Refs").AddComponent<Project::Game::ReferenceHelper>();
  // With both end iterators given, a table of another length fails too, not only one with other
  // values.
  EXPECT_TRUE(std::equal(helper.newRankScore.begin(), helper.newRankScore.end(), RankLadders::kRankScores.begin(),
                         RankLadders::kRankScores.end()));
  std::vector<std::int32_t> scores{-5, 0, 1, 299999, 300000, 300001, 2000000000};
  for (std::int32_t t : RankLadders::kRankScores) scores.insert(scores.end(), {t - 1, t, t + 1});
  for (std::int32_t s : scores) {
    const auto badge = Project::Game::LeaderBoard::ArmorialFor(s);
    EXPECT_EQ(RankLadders::BadgeFor(s).name, badge.name) << s;
    EXPECT_EQ(static_cast<std::size_t>(RankLadders::BadgeFor(s).index), badge.index) << s;
    EXPECT_EQ(std::string(RankLadders::RankNameFor(s)), Project::Game::AnalyticsConnector::RankNameForScore(s)) << s;
    // The range takes in -1 and 12, the two indices that RaisesRank turns down above, so both
    // sides must also agree there.
    for (std::int32_t from = -1; from <= 12; ++from)
      EXPECT_EQ(RankLadders::CheckNewRankIndex(s, from), helper.CheckNewRankIndex(s, from)) << s << " from " << from;
  }
}
