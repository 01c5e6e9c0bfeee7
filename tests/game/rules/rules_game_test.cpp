#include "game/rules/rules_game.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/rules/seeded_random.h"

using namespace Project::Game::Rules;
using Project::Game::GameMode;

namespace {
const ShapeSet& Shipped() {
  static const auto set = ShapeSet::Load(std::string(BP_SOURCE_DATA_DIR) + "/shapes.json");
  return *set;
}

// The board kept the plain way, cell by cell, to check the game played on the masks.
struct PlainBoard {
  std::array<bool, 100> filled{};

  bool Fits(const ShapeRecord& s, int r, int c) const {
    if (filled[static_cast<std::size_t>(r * 10 + c)]) return false;
    for (const BlockOffset& b : s.blocks) {
      const int rr = r + b.row + s.startOffsetX, cc = c + b.column - s.startOffsetY;
      if (rr < 0 || cc < 0 || rr > 9 || cc > 9 || filled[static_cast<std::size_t>(rr * 10 + cc)]) return false;
    }
    return true;
  }
  bool FitsAnywhere(const ShapeRecord& s) const {
    for (int i = 0; i < 100; ++i)
      if (Fits(s, i / 10, i % 10)) return true;
    return false;
  }
  // Places, clears the full lines through the placed cells and returns the move's points.
  std::int32_t Play(const ShapeRecord& s, int r, int c, int& lines) {
    std::vector<int> rows, columns;
    for (const BlockOffset& b : s.blocks) {
      const int rr = r + b.row + s.startOffsetX, cc = c + b.column - s.startOffsetY;
      filled[static_cast<std::size_t>(rr * 10 + cc)] = true;
      if (std::find(rows.begin(), rows.end(), rr) == rows.end()) rows.push_back(rr);
      if (std::find(columns.begin(), columns.end(), cc) == columns.end()) columns.push_back(cc);
    }
    std::vector<int> fullRows, fullColumns;
    for (int rr : rows) {
      bool full = true;
      for (int k = 0; k < 10; ++k) full = full && filled[static_cast<std::size_t>(rr * 10 + k)];
      if (full) fullRows.push_back(rr);
    }
    for (int cc : columns) {
      bool full = true;
      for (int k = 0; k < 10; ++k) full = full && filled[static_cast<std::size_t>(k * 10 + cc)];
      if (full) fullColumns.push_back(cc);
    }
    for (int rr : fullRows)
      for (int k = 0; k < 10; ++k) filled[static_cast<std::size_t>(rr * 10 + k)] = false;
    for (int cc : fullColumns)
      for (int k = 0; k < 10; ++k) filled[static_cast<std::size_t>(k * 10 + cc)] = false;
    lines = static_cast<int>(fullRows.size() + fullColumns.size());
    const int n = static_cast<int>(s.blocks.size());
    static const std::int32_t kBonus[] = {0, 100, 200, 600, 1000};
    return 10 * n + (lines <= 4 ? kBonus[lines] : 300 * lines);
  }
  Bits Mask() const {
    Bits m = 0;
    for (int i = 0; i < 100; ++i)
      if (filled[static_cast<std::size_t>(i)]) m |= Bits{1} << i;
    return m;
  }
};

struct Played {
  std::vector<std::int64_t> scores;
  std::uint64_t moves = 0;
};

// Plays a whole game, choosing among the legal moves with a second seeded source, and checks every move
// against the plain board.
Played PlayWholeGame(GameMode mode, std::uint64_t seed) {
  SeededRandom random(seed), chooser(seed ^ 0x5eed);
  RulesGame game(Shipped(), mode, random);
  game.Start();
  PlainBoard plain;
  Played played;
  std::int64_t total = 0;
  const bool refillsEachSlot = ModeTable::Of(mode).refillsEachSlot;
  while (!game.over() && played.moves < 100000) {
    std::vector<std::pair<int, int>> legal;
    for (int slot = 0; slot < 3; ++slot)
      for (Bits a = game.Anchors(slot); a; a &= a - 1) legal.push_back({slot, BoardGrid::LowestBit(a)});
    if (legal.empty()) {
      ADD_FAILURE() << "no legal move, yet the game is not over";
      break;
    }
    // Every slot's anchors are exactly where the plain rule fits it.
    for (int slot = 0; slot < 3; ++slot) {
      const ShapeRecord* s = Shipped().Find(game.tray()[static_cast<std::size_t>(slot)]);
      for (int i = 0; i < 100; ++i)
        EXPECT_EQ(((game.Anchors(slot) >> i) & 1) != 0, s && plain.Fits(*s, i / 10, i % 10)) << "slot " << slot;
    }
    const auto [slot, anchor] = legal[static_cast<std::size_t>(chooser.Range(0, static_cast<int>(legal.size())))];
    const ShapeRecord& shape = *Shipped().Find(game.tray()[static_cast<std::size_t>(slot)]);
    const RulesGame::Tray before = game.tray();
    int lines = 0;
    const std::int32_t points = plain.Play(shape, anchor / 10, anchor % 10, lines);
    const RulesGame::Outcome out = game.Play(slot, anchor);
    EXPECT_TRUE(out.placed);
    EXPECT_EQ(out.shapeId, shape.ShapeID);
    EXPECT_EQ(out.points, points);
    EXPECT_EQ(out.lines.count, lines);
    EXPECT_EQ(game.board().Occupied(), plain.Mask());
    total += points;
    EXPECT_EQ(game.score(), total);
    // The tray: a refill comes when it ran empty, or at once for the emptied slot in the refilling modes.
    int leftBefore = 0;
    for (int i = 0; i < 3; ++i) leftBefore += (i != slot && before[static_cast<std::size_t>(i)] >= 0);
    const bool refill = refillsEachSlot || leftBefore == 0;
    EXPECT_EQ(out.refilled, refill);
    for (int i = 0; i < 3; ++i) {
      const std::int32_t now = game.tray()[static_cast<std::size_t>(i)];
      if (i == slot) {
        EXPECT_EQ(now >= 0, refill);
      } else if (!refill || refillsEachSlot) {
        EXPECT_EQ(now, before[static_cast<std::size_t>(i)]);
      }
    }
    if (leftBefore == 0) {
      const int forced = game.draw().forceUse();
      EXPECT_TRUE(plain.FitsAnywhere(*Shipped().Find(game.tray()[static_cast<std::size_t>(forced)]))) << "forced slot";
    }
    bool anyFits = false;
    for (std::int32_t id : game.tray())
      if (const ShapeRecord* s = Shipped().Find(id)) anyFits = anyFits || plain.FitsAnywhere(*s);
    EXPECT_EQ(game.over(), !anyFits);
    EXPECT_EQ(out.over, game.over());
    played.scores.push_back(game.score());
    ++played.moves;
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_TRUE(game.over()) << "a game of random moves ends";
  EXPECT_EQ(game.moves(), played.moves);
  return played;
}
}  // namespace

TEST(RulesGame, WholeGamesPlayToTheEndOnTheRulesAlone) {
  for (GameMode mode : Project::Game::kAllGameModes)
    for (std::uint64_t seed : {1ull, 2ull, 3ull}) {
      SCOPED_TRACE(std::string(ModeTable::Of(mode).name) + " seed " + std::to_string(seed));
      const Played played = PlayWholeGame(mode, seed);
      EXPECT_GT(played.moves, 3u);
    }
}

TEST(RulesGame, TheSameSeedPlaysTheSameGame) {
  const Played a = PlayWholeGame(GameMode::CLASSIC, 42), b = PlayWholeGame(GameMode::CLASSIC, 42);
  EXPECT_EQ(a.scores, b.scores);
  const Played c = PlayWholeGame(GameMode::CLASSIC, 43);
  EXPECT_NE(a.scores, c.scores);
}

TEST(RulesGame, AnIllegalMoveChangesNothing) {
  SeededRandom random(8);
  RulesGame game(Shipped(), GameMode::CLASSIC, random);
  game.Start();
  const int slot = 0;
  const int anchor = BoardGrid::LowestBit(game.Anchors(slot));
  ASSERT_GE(anchor, 0);
  ASSERT_TRUE(game.Play(slot, anchor).placed);
  const Bits board = game.board().Occupied();
  const RulesGame::Tray tray = game.tray();
  EXPECT_FALSE(game.Play(slot, 0).placed);      // the slot is empty now
  EXPECT_FALSE(game.Play(1, anchor).placed);    // the cell is taken
  EXPECT_FALSE(game.Play(3, 0).placed);         // no such slot
  EXPECT_FALSE(game.Play(1, 100).placed);       // no such cell
  EXPECT_EQ(game.board().Occupied(), board);
  EXPECT_EQ(game.tray(), tray);
  EXPECT_EQ(game.moves(), 1u);
}

TEST(RulesGame, AFullBoardWithOneHoleEndsUnlessASingleBlockIsInTheTray) {
  SeededRandom random(1);
  RulesGame game(Shipped(), GameMode::CLASSIC, random);
  game.Start();
  const Bits holeAt55 = game.board().Cells() & ~(Bits{1} << 55);
  game.SetBoard(holeAt55);
  game.SetTray({13, 15, 0});  // a four-bar, a square and the single block
  EXPECT_FALSE(game.over());
  EXPECT_EQ(game.Anchors(2), Bits{1} << 55);
  EXPECT_EQ(game.Anchors(0), Bits{0});
  game.SetTray({13, 15, -1});
  EXPECT_TRUE(game.over());
  EXPECT_FALSE(game.Play(0, 55).placed);  // an ended game takes no move
  game.SetTray({-1, -1, -1});
  EXPECT_FALSE(game.over());  // an empty tray waits for its shapes
}

TEST(RulesGame, ClearingARowAndAColumnWithOneBlock) {
  SeededRandom random(1);
  RulesGame game(Shipped(), GameMode::TIMED, random);
  game.Start();
  Bits cross = 0;
  for (int i = 0; i < 10; ++i)
    if (i != 4) cross |= (Bits{1} << (40 + i)) | (Bits{1} << (i * 10 + 4));
  game.SetBoard(cross);
  game.SetTray({0, 15, 15});
  const RulesGame::Outcome out = game.Play(0, 44);
  ASSERT_TRUE(out.placed);
  EXPECT_EQ(out.lines.count, 2);
  EXPECT_EQ(out.points, 210);
  EXPECT_EQ(game.board().Occupied(), Bits{0});
  EXPECT_EQ(game.score(), 210);
}
