#include "game/rules/score_table.h"

#include <gtest/gtest.h>

#include <string>

using Project::Game::Rules::ScoreTable;

TEST(RulesScoreTable, PointsTitlesSoundsAndCoinsByLines) {
  struct Case {
    int lines, blocks;
    int points;
    const char* title;
    int clip, extraSound;
    bool coins;
  } cases[] = {
      {0, 3, 30, nullptr, 0, -1, false},     {1, 3, 130, nullptr, 1, -1, false},
      {2, 1, 210, "Good", 2, 0, false},      {3, 4, 640, "Great", 3, 1, false},
      {4, 4, 1040, "Amazing", 4, 3, true},   {5, 4, 1540, "Excellent", 4, 2, true},
      {5, 5, 1550, "Excellent", 4, 2, true}, {6, 0, 1800, "Excellent", 4, 2, true},
      {-1, 2, 20, nullptr, 0, -1, false},
  };
  for (const auto& c : cases) {
    const auto award = ScoreTable::AwardFor(c.lines);
    EXPECT_EQ(ScoreTable::PointsFor(c.lines, c.blocks), c.points) << c.lines << " lines";
    EXPECT_EQ(award.title ? std::string(award.title) : "", c.title ? std::string(c.title) : "") << c.lines;
    EXPECT_EQ(award.clip, c.clip) << c.lines;
    EXPECT_EQ(award.extraSound, c.extraSound) << c.lines;
    EXPECT_EQ(award.coins, c.coins) << c.lines;
  }
}
