// Whole games on the rules alone (game/rules, no engine). A move is what the game does for one
// placement: place the shape, clear the full lines, score, refill the tray by the weighted draw when it
// is empty (with the pool's shuffles and the forced slot's redraws), and the game-over test of the tray.
//
// BM_RulesReplayedGames is the rules' own speed: whole games of a careful bot are recorded first (the
// bot's thinking is not timed), then replayed move by move from their seeds, so each timed move is the
// rules' work only, over games as long as a good player's. BM_RulesFirstFitBot plays as it goes with the
// simplest bot (first fitting shape on its first fitting cell): its games are short, so the shuffles of
// each new game weigh more per move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "game/rules/rules_game.h"
#include "game/rules/seeded_random.h"

namespace {
using namespace Project::Game::Rules;
using Project::Game::GameMode;

const ShapeSet& Shipped() {
  static const auto set = ShapeSet::Load(std::string(BP_SOURCE_DATA_DIR) + "/shapes.json");
  return *set;
}

// Empty cells that no neighbour cell of the board leaves free: holes only a single block can fill.
int Holes(const BoardGrid& board) {
  const Bits free = board.Free();
  Bits notLeftEdge = 0, notRightEdge = 0;
  for (int r = 0; r < board.rows(); ++r) {
    notLeftEdge |= board.RowCells(r) & ~(Bits{1} << board.Index(r, 0));
    notRightEdge |= board.RowCells(r) & ~(Bits{1} << board.Index(r, board.columns() - 1));
  }
  const Bits openLeft = (free << 1) & notLeftEdge;    // the cell to the left is free
  const Bits openRight = (free >> 1) & notRightEdge;  // the cell to the right is free
  const Bits openUp = free << board.columns(), openDown = free >> board.columns();
  return BoardGrid::BitCount(free & ~(openLeft | openRight | openUp | openDown) & board.Cells());
}

struct Recorded {
  std::uint64_t seed = 0;
  std::vector<std::pair<int, int>> moves;  // slot, anchor
};

std::int32_t FindShape(std::vector<BlockOffset> blocks) {
  for (const ShapeRecord& s : Shipped().Shapes())
    if (s.blocks == blocks) return s.ShapeID;
  return -1;
}
const std::int32_t kSquare3 = FindShape({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}});
const std::int32_t kBar5Across = FindShape({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
const std::int32_t kBar5Down = FindShape({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});

// How good a board is to go on with: few holes, room for the big shapes, much free space.
int Value(const RulesGame& game, const BoardGrid& board) {
  int value = -6 * Holes(board) + BoardGrid::BitCount(board.Free()) / 4;
  for (const BoardGrid::Plan* big : {game.PlanOf(kSquare3), game.PlanOf(kBar5Across), game.PlanOf(kBar5Down)})
    if (big && board.FitAnchors(*big)) value += 25;
  return value;
}

// The board after a move, and the move's worth: its lines and the board it leaves.
int Try(const RulesGame& game, BoardGrid& board, const BoardGrid::Plan& plan, int anchor) {
  board.Place(plan, anchor);
  const Lines lines = board.FullLinesThrough(plan, anchor);
  board.Clear(lines);
  return 40 * lines.count + Value(game, board);
}

// A careful bot: looks one move further with each other tray shape, so it keeps the rest of the tray
// placeable, clears lines and leaves few holes.
std::pair<int, int> CarefulMove(const RulesGame& game) {
  std::pair<int, int> best{-1, -1};
  int bestValue = 0;
  for (int slot = 0; slot < 3; ++slot) {
    const BoardGrid::Plan* plan = game.PlanOf(game.tray()[static_cast<std::size_t>(slot)]);
    for (Bits anchors = game.Anchors(slot); anchors; anchors &= anchors - 1) {
      const int anchor = BoardGrid::LowestBit(anchors);
      BoardGrid after = game.board();
      int value = Try(game, after, *plan, anchor);
      for (int other = 0; other < 3; ++other) {
        const BoardGrid::Plan* rest = game.PlanOf(game.tray()[static_cast<std::size_t>(other)]);
        if (other == slot || !rest) continue;
        int next = -1000;  // this move would leave that shape nowhere to go
        for (Bits a = after.FitAnchors(*rest); a; a &= a - 1) {
          BoardGrid then = after;
          next = std::max(next, Try(game, then, *rest, BoardGrid::LowestBit(a)));
        }
        value += next;
      }
      if (best.first < 0 || value > bestValue) best = {slot, anchor}, bestValue = value;
    }
  }
  return best;
}

std::vector<Recorded> RecordGames(GameMode mode, int count, std::size_t moveCap) {
  std::vector<Recorded> games;
  for (int g = 0; g < count; ++g) {
    Recorded rec;
    rec.seed = static_cast<std::uint64_t>(g) + 1;
    SeededRandom random(rec.seed);
    RulesGame game(Shipped(), mode, random);
    game.Start();
    while (!game.over() && rec.moves.size() < moveCap) {
      const auto move = CarefulMove(game);
      game.Play(move.first, move.second);
      rec.moves.push_back(move);
    }
    games.push_back(std::move(rec));
  }
  return games;
}

void RulesReplayedGames(benchmark::State& state, GameMode mode) {
  const bool smoke = std::getenv("BP_BENCH_SMOKE") != nullptr;
  // Recorded once per mode: the benchmark runs this function several times to settle its iterations.
  static std::map<GameMode, std::vector<Recorded>> cache;
  auto [it, fresh] = cache.try_emplace(mode);
  if (fresh) it->second = RecordGames(mode, smoke ? 2 : 12, smoke ? 200 : 20000);
  const std::vector<Recorded>& recorded = it->second;
  SeededRandom random(recorded[0].seed);
  RulesGame game(Shipped(), mode, random);
  game.Start();
  std::size_t g = 0, m = 0;
  std::uint64_t moves = 0, games = 0, illegal = 0;
  for (auto _ : state) {
    if (m == recorded[g].moves.size()) {
      g = (g + 1) % recorded.size();
      m = 0;
      random.Seed(recorded[g].seed);
      game.Start();
      ++games;
    }
    const auto [slot, anchor] = recorded[g].moves[m++];
    const RulesGame::Outcome out = game.Play(slot, anchor);
    illegal += !out.placed;
    benchmark::DoNotOptimize(out);
    ++moves;
  }
  std::uint64_t recordedMoves = 0;
  for (const Recorded& r : recorded) recordedMoves += r.moves.size();
  state.SetItemsProcessed(static_cast<std::int64_t>(moves));
  state.counters["moves_per_game"] = static_cast<double>(recordedMoves) / static_cast<double>(recorded.size());
  if (illegal) state.SkipWithError("a replayed move was refused: the replay differs from the recording");
  (void)games;
}

void FirstFitBot(benchmark::State& state, GameMode mode) {
  SeededRandom random(1);
  RulesGame game(Shipped(), mode, random);
  game.Start();
  std::uint64_t moves = 0, games = 1;
  for (auto _ : state) {
    if (game.over()) {
      game.Start();
      ++games;
    }
    int slot = 0;
    while (slot < 2 && !game.Anchors(slot)) ++slot;
    const RulesGame::Outcome out = game.Play(slot, BoardGrid::LowestBit(game.Anchors(slot)));
    benchmark::DoNotOptimize(out);
    ++moves;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(moves));
  state.counters["moves_per_game"] = static_cast<double>(moves) / static_cast<double>(games);
}

void BM_RulesReplayedGamesClassic(benchmark::State& state) { RulesReplayedGames(state, GameMode::CLASSIC); }
void BM_RulesReplayedGamesBlast(benchmark::State& state) { RulesReplayedGames(state, GameMode::BLAST); }
void BM_RulesFirstFitBotClassic(benchmark::State& state) { FirstFitBot(state, GameMode::CLASSIC); }

BENCHMARK(BM_RulesReplayedGamesClassic);
BENCHMARK(BM_RulesReplayedGamesBlast);
BENCHMARK(BM_RulesFirstFitBotClassic);
}  // namespace
