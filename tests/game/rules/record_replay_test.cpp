// A game record read back and played again on the rules: the text form keeps every action and refuses
// what it did not write; a replay of a game played on the rules (with props and a rescue) ends on the
// game's board and score in every mode.
#include "game/rules/record_replay.h"

#include <gtest/gtest.h>

#include <string>

#include "game/rules/seeded_random.h"

using namespace Project::Game::Rules;
using Project::Game::GameMode;
using Project::Game::kAllGameModes;

namespace {
const ShapeSet& Shipped() {
  static const auto set = ShapeSet::Load(std::string(BP_SOURCE_DATA_DIR) + "/shapes.json");
  return *set;
}

// Plays a whole game on a RulesGame drawing from the record's seed and writes it down as the game's
// recorder would, with a prop now and then and a rescue when it is first lost.
struct PlayedGame {
  GameRecord record;
  Bits board = 0;
  std::int64_t score = 0;
  int rescues = 0;
  int props = 0;
};

PlayedGame Play(GameMode mode, std::uint64_t seed) {
  PlayedGame out;
  out.record.mode = mode;
  out.record.seed = seed;
  SeededRandom stream(seed);
  RulesGame game(Shipped(), mode, stream);
  // The game starts as a recorded game does: a fresh draw from the seed.
  game.Resume(0, {-1, -1, -1}, 0, ModeTable::Of(mode).startsOnPlusList ? Shipped().shapeBlockList_Plus().name
                                                                      : Shipped().shapeBlockList().name);
  out.record.list = game.draw().ActiveList()->name;
  SeededRandom chooser(seed * 31 + 7);
  for (int move = 0; move < 400; ++move) {
    if (game.over()) {
      if (out.rescues > 0) break;
      // The coin rescue: the two middle rows and columns go.
      Bits cells = 0;
      for (int i = 0; i < 10; ++i)
        for (int k : {4, 5}) cells |= (Bits{1} << (k * 10 + i)) | (Bits{1} << (i * 10 + k));
      GameRecord::Action a;
      a.kind = GameRecord::Kind::Rescue;
      a.cells = cells;
      a.points = 0;
      out.record.actions.push_back(a);
      game.ClearCells(cells, 0, false);
      ++out.rescues;
      continue;
    }
    if (move % 7 == 3) {  // the shape-change prop puts the single block in a held slot
      for (int slot = 0; slot < 3; ++slot)
        if (game.tray()[static_cast<std::size_t>(slot)] >= 0) {
          GameRecord::Action a;
          a.kind = GameRecord::Kind::Prop;
          a.prop = GameRecord::Prop::Change;
          a.slot = slot;
          a.id = 0;
          out.record.actions.push_back(a);
          game.SetSlot(slot, 0);
          ++out.props;
          break;
        }
      if (game.over()) continue;
    }
    int slot = chooser.Range(0, 3);
    while (!game.Anchors(slot)) slot = (slot + 1) % 3;
    std::vector<int> cells;
    for (Bits b = game.Anchors(slot); b; b &= b - 1) cells.push_back(BoardGrid::LowestBit(b));
    const int anchor = cells[static_cast<std::size_t>(chooser.Range(0, static_cast<int>(cells.size())))];
    const Bits footprint = game.board().Footprint(*game.PlanOf(game.tray()[static_cast<std::size_t>(slot)]), anchor);
    GameRecord::Action a;
    a.kind = GameRecord::Kind::Place;
    a.slot = slot;
    a.cells = footprint;
    out.record.actions.push_back(a);
    if (!game.Play(slot, anchor).placed) ADD_FAILURE() << "an anchor the rules offered was refused";
  }
  out.board = game.board().Occupied();
  out.score = game.score();
  return out;
}

TEST(RecordReplay, AReplayEndsOnTheBoardAndScoreOfItsGameInEveryMode) {
  for (GameMode mode : kAllGameModes)
    for (std::uint64_t seed : {3u, 41u}) {
      const PlayedGame g = Play(mode, seed);
      ASSERT_EQ(g.rescues, 1) << "the game was rescued once";
      ASSERT_GT(g.props, 0);
      std::string problem;
      const auto read = GameRecord::Parse(g.record.Text(), problem);
      ASSERT_TRUE(read) << problem;
      RecordReplay replay(Shipped(), *read);
      EXPECT_TRUE(replay.RunToEnd()) << replay.problem();
      EXPECT_EQ(replay.played(), g.record.actions.size());
      EXPECT_TRUE(replay.game().board().Occupied() == g.board) << ModeTable::Of(mode).name << " seed " << seed;
      EXPECT_EQ(replay.game().score(), g.score) << ModeTable::Of(mode).name << " seed " << seed;
      EXPECT_TRUE(replay.ended());
    }
}

TEST(RecordReplay, AnotherSeedDoesNotReplayTheGame) {
  // The trays come from the seed: the same actions under another seed soon meet a tray they do not fit.
  PlayedGame g = Play(GameMode::CLASSIC, 5);
  g.record.seed = 6;
  RecordReplay replay(Shipped(), g.record);
  EXPECT_FALSE(replay.RunToEnd());
  EXPECT_FALSE(replay.problem().empty());
  EXPECT_LT(replay.played(), g.record.actions.size());
}

TEST(RecordReplay, AResumedGameReplaysFromItsResumedState) {
  // A game resumed with a board, a tray and a score from a later band.
  GameRecord r;
  r.mode = GameMode::CLASSIC;
  r.seed = 99;
  r.board = (Bits{1} << 10) - 1;  // row 0 filled but for nothing: a full row waiting
  r.board &= ~Bits{1};            // cell (0, 0) empty
  r.tray = {0, -1, -1};           // the single block
  r.score = 1500;
  SeededRandom probe(1);
  TrayDraw draw(Shipped(), GameMode::CLASSIC);
  draw.CheckNewShapeModule(r.score, false, probe);
  r.list = draw.ActiveList()->name;
  GameRecord::Action a;
  a.kind = GameRecord::Kind::Place;
  a.slot = 0;
  a.cells = Bits{1};
  r.actions.push_back(a);
  RecordReplay replay(Shipped(), r);
  EXPECT_EQ(replay.game().score(), 1500);
  EXPECT_EQ(replay.game().draw().ActiveList()->name, r.list);
  ASSERT_TRUE(replay.RunToEnd()) << replay.problem();
  EXPECT_TRUE(replay.game().board().Occupied() == 0) << "the row cleared";
  EXPECT_GT(replay.game().score(), 1500);
  EXPECT_NE(replay.game().tray()[0], -1) << "the emptied tray was drawn again from the seed";
}

TEST(RecordReplay, EveryActionKindSurvivesItsText) {
  GameRecord r;
  r.mode = GameMode::CHALLENGE;
  r.seed = 0xfedcba9876543210ULL;
  r.board = (Bits{1} << 99) | 5;
  r.tray = {12, -1, 3};
  r.score = 777;
  r.list = "Shape List Plus";
  auto add = [&r](GameRecord::Kind k, int slot, Bits cells, int id, int points, bool refill, GameRecord::Prop p) {
    GameRecord::Action a;
    a.kind = k, a.slot = slot, a.cells = cells, a.id = id, a.points = points, a.refill = refill, a.prop = p;
    r.actions.push_back(a);
  };
  add(GameRecord::Kind::Place, 2, Bits{7} << 40, -1, 0, false, GameRecord::Prop::Rotate);
  add(GameRecord::Kind::Prop, 1, 0, 9, 0, false, GameRecord::Prop::Rotate);
  add(GameRecord::Kind::Prop, 0, 0, -1, 0, false, GameRecord::Prop::Erase);
  add(GameRecord::Kind::Rescue, -1, Bits{0xff} << 90, -1, 300, true, GameRecord::Prop::Rotate);
  add(GameRecord::Kind::TimeOut, -1, 0, -1, 0, false, GameRecord::Prop::Rotate);
  add(GameRecord::Kind::Bomb, -1, 0, 57, 0, false, GameRecord::Prop::Rotate);
  add(GameRecord::Kind::Chest, -1, 0, 25, 0, false, GameRecord::Prop::Rotate);
  std::string problem;
  const auto back = GameRecord::Parse(r.Text(), problem);
  ASSERT_TRUE(back) << problem;
  EXPECT_EQ(back->Text(), r.Text());
  EXPECT_EQ(back->seed, r.seed);
  EXPECT_EQ(back->list, r.list);
  ASSERT_EQ(back->actions.size(), r.actions.size());
  EXPECT_TRUE(back->actions[3].cells == r.actions[3].cells);
  EXPECT_TRUE(back->actions[3].refill);
}

TEST(RecordReplay, TextsItDidNotWriteAreRefused) {
  const std::string head = "record 1 1 5 0\nlist L\nboard 0\ntray -1 -1 -1\n";
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"newer version", "record 2 1 5 0\nlist L\nboard 0\ntray -1 -1 -1\n"},
      {"no mode", "record 1 9 5 0\nlist L\nboard 0\ntray -1 -1 -1\n"},
      {"negative score", "record 1 1 5 -4\nlist L\nboard 0\ntray -1 -1 -1\n"},
      {"board not hex", "record 1 1 5 0\nlist L\nboard zz\ntray -1 -1 -1\n"},
      {"board too long", "record 1 1 5 0\nlist L\nboard " + std::string(33, 'f') + "\ntray -1 -1 -1\n"},
      {"tray short", "record 1 1 5 0\nlist L\nboard 0\ntray -1 -1\n"},
      {"slot off the tray", head + "P 3 1\n"},
      {"unknown action", head + "X 1\n"},
      {"prop kind", head + "S 7 0 1\n"},
      {"rescue refill", head + "R 1 10 2\n"},
      {"bomb off the board", head + "B 500\n"},
      {"trailing word", head + "T 1\n"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(GameRecord::Parse(c.text, problem)) << c.name;
    EXPECT_FALSE(problem.empty()) << c.name;
  }
  std::string problem;
  EXPECT_TRUE(GameRecord::Parse(head + "P 0 1\n", problem)) << problem;
}

}  // namespace
