// The rules alone and the running game play the same seeded games alike: each game is played in the
// headless game by the place command, as a finger would, and every move is played on a RulesGame given the
// same tray; points, lines, the running score, the board, each tray shape's usable mark and the end of the
// game must agree move by move.
#include <gtest/gtest.h>

#include <string>

#include "game/board/game_play.h"
#include "game/rules/rules_game.h"
#include "game/rules/seeded_random.h"
#include "game/screens/game_controller.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/score_manager.h"
#include "game/shapes/shape_catalogue.h"
#include "game/shapes/shape_info.h"
#include "tests/support/play_world.h"

namespace {
using namespace Project::Game;
using Rules::Bits;
using Rules::BoardGrid;
using Rules::RulesGame;

struct Seeded {
  std::uint64_t seed;
  GameMode mode;
};

class RulesAndGame : public ::testing::TestWithParam<Seeded> {};

Bits BoardOf(TestSupport::PlayWorld& w) {
  Bits occupied = 0;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      if (w.Cell(r, c).isFilled) occupied |= Bits{1} << (r * 10 + c);
  return occupied;
}

RulesGame::Tray TrayOf(TestSupport::PlayWorld& w) {
  RulesGame::Tray tray{-1, -1, -1};
  for (int i = 0; i < 3; ++i)
    if (const ShapeInfo* s = w.spawner().ShapeInSlot(i)) tray[static_cast<std::size_t>(i)] = s->ShapeID;
  return tray;
}

TEST_P(RulesAndGame, TheSameGameScoresAlikeMoveByMove) {
  const Seeded p = GetParam();
  GameController::gameMode() = p.mode;
  TestSupport::PlayWorld w(p.seed);
  Rules::SeededRandom unused(p.seed);  // the trays come from the game
  RulesGame rules(ShapeCatalogue::Main().rules(), p.mode, unused);
  rules.Start();
  rules.SetBoard(BoardOf(w));
  Rules::SeededRandom chooser(p.seed * 7919);
  int moves = 0;
  for (; moves < 60; ++moves) {
    w.game.Seconds(0.5);  // the shapes have slid in and been tested
    rules.SetTray(TrayOf(w));
    for (int i = 0; i < 3; ++i) {
      if (const ShapeInfo* s = w.spawner().ShapeInSlot(i)) {
        ASSERT_EQ(s->canPlace, rules.Anchors(i) != 0) << "move " << moves << " slot " << i;
      }
    }
    ASSERT_EQ(!w.play().TakesMoves(), rules.over()) << "move " << moves;
    if (rules.over()) break;
    // Any legal move: a slot that fits, on one of its cells.
    int slot = chooser.Range(0, 3);
    while (!rules.Anchors(slot)) slot = (slot + 1) % 3;
    std::vector<int> cells;
    for (Bits a = rules.Anchors(slot); a; a &= a - 1) cells.push_back(BoardGrid::LowestBit(a));
    const int anchor = cells[static_cast<std::size_t>(chooser.Range(0, static_cast<int>(cells.size())))];
    const std::int64_t before = w.score().Score;
    const nlohmann::json game = w.Place(slot, anchor / 10, anchor % 10);
    ASSERT_TRUE(game.value("placed", false)) << game.dump();
    const RulesGame::Outcome out = rules.Play(slot, anchor);
    ASSERT_TRUE(out.placed);
    EXPECT_EQ(out.points, game.value("points", -1)) << "move " << moves;
    EXPECT_EQ(out.lines.count, game.value("lines", -1)) << "move " << moves;
    EXPECT_EQ(w.score().Score - before, out.points) << "move " << moves;
    EXPECT_EQ(w.score().Score, rules.score()) << "move " << moves;
    ASSERT_EQ(BoardOf(w), rules.board().Occupied()) << "move " << moves;
  }
  EXPECT_GT(moves, 5);
  RecordProperty("moves", moves);
  RecordProperty("score", static_cast<int>(rules.score()));
  RecordProperty("over", rules.over() ? "yes" : "no");
}

std::string Name(const ::testing::TestParamInfo<Seeded>& info) {
  return std::string(Rules::ModeTable::Of(info.param.mode).name) + "_seed" + std::to_string(info.param.seed);
}

// The modes without a clock, so every game ends by the board alone.
INSTANTIATE_TEST_SUITE_P(Seeds, RulesAndGame,
                         ::testing::Values(Seeded{1, GameMode::CLASSIC}, Seeded{2, GameMode::CLASSIC},
                                           Seeded{3, GameMode::CLASSIC}, Seeded{4, GameMode::CLASSIC},
                                           Seeded{5, GameMode::CLASSIC}, Seeded{6, GameMode::CLASSIC},
                                           Seeded{7, GameMode::CLASSIC}, Seeded{8, GameMode::BLAST},
                                           Seeded{9, GameMode::BLAST}, Seeded{10, GameMode::BLAST},
                                           Seeded{11, GameMode::BLAST}, Seeded{12, GameMode::ADVANCE},
                                           Seeded{13, GameMode::ADVANCE}, Seeded{14, GameMode::ADVANCE},
                                           Seeded{15, GameMode::ADVANCE}),
                         Name);
}  // namespace
