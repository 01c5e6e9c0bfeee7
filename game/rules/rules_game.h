#pragma once
// RulesGame: a whole game on the rules alone, with no scene behind it: the board, the tray of three, the
// score and the tray draw of one mode. A move places a tray shape with its anchor on a cell, clears the
// full lines through it, scores it, draws a new tray when the tray is empty (or refills the emptied slot
// in the modes that do) and runs the game-over test. The soak bot, a solver and a service that checks a
// reported game play through this; the clock of the timed modes and the props are not part of it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/board_grid.h"
#include "game/rules/mode_table.h"
#include "game/rules/random_source.h"
#include "game/rules/score_table.h"
#include "game/rules/shape_set.h"
#include "game/rules/tray_draw.h"

namespace Project::Game::Rules {

/// A game played on the rules alone.
class RulesGame {
 public:
  using Tray = TrayDraw::Tray;  ///< a shape id per slot, -1 for an empty slot

  /// What one move did.
  struct Outcome {
    bool placed = false;      ///< the move was legal and was played
    std::int32_t shapeId = -1;///< the shape placed
    int blocks = 0;           ///< cells the shape filled
    Lines lines;              ///< the rows and columns cleared
    std::int32_t points = 0;  ///< points scored
    bool refilled = false;    ///< the tray got new shapes
    bool over = false;        ///< the game-over test found no move left
  };

  /// A game of that mode on an empty 10 x 10 board; the set and the source must outlive it.
  RulesGame(const ShapeSet& set, GameMode mode, RandomSource& random);

  /// Starts a new game (the first call and every later one): an empty board, no score, the mode's start
  /// list with a fresh draw pool, the first tray and the game-over test.
  void Start();
  /// Plays the shape of a slot with its anchor on a cell (r * 10 + c); an illegal move changes nothing.
  Outcome Play(int slot, int anchor);
  /// Replaces the tray (a replay of shapes drawn elsewhere) and runs the game-over test again.
  void SetTray(const Tray& tray);
  /// Replaces the filled cells and runs the game-over test again.
  void SetBoard(Bits occupied);
  /// Goes on from a game in progress (a resumed one): its board, tray and score, the list named (else
  /// the score's band list) and a fresh pool drawn from the source; an empty tray is filled.
  void Resume(Bits occupied, const Tray& tray, std::int64_t score, const std::string& listName);
  /// A rescue: empties the cells and scores the points (the band list follows the score); with refill
  /// the tray then gets its shapes as after a move.
  void ClearCells(Bits cells, std::int32_t points, bool refill);
  /// A prop put this shape (-1: none) in the slot.
  void SetSlot(int slot, std::int32_t id);

  /// The board.
  const BoardGrid& board() const { return board_; }
  /// The tray.
  const Tray& tray() const { return tray_; }
  /// The score.
  std::int64_t score() const { return score_; }
  /// No tray shape fits: the game is over.
  bool over() const { return over_; }
  /// Moves played.
  std::uint64_t moves() const { return moves_; }
  /// The cells where the slot's shape may go now (0 for an empty slot or a shape that fits nowhere).
  Bits Anchors(int slot) const { return (slot >= 0 && slot < TrayDraw::kSlotCount) ? anchors_[static_cast<std::size_t>(slot)] : 0; }
  /// The tray draw (active list, pool).
  const TrayDraw& draw() const { return draw_; }
  /// The rules of the mode.
  const ModeRules& mode() const { return *mode_; }
  /// A shape compiled for this board (for a bot's or a solver's look-ahead), or null for an unknown id.
  const BoardGrid::Plan* PlanOf(std::int32_t id) const;

 private:
  class Fit;
  bool Refill();
  void TestTray();

  const ShapeSet& set_;
  const ModeRules* mode_;
  RandomSource& random_;
  BoardGrid board_;
  TrayDraw draw_;
  std::vector<BoardGrid::Plan> plans_;  // per position in the set
  std::vector<int> indexOfId_;          // shape id -> position in the set, -1 for none
  Tray tray_{-1, -1, -1};
  std::array<Bits, TrayDraw::kSlotCount> anchors_{};
  std::array<const BoardGrid::Plan*, TrayDraw::kSlotCount> trayPlans_{};  // the tray's shapes, compiled
  std::int64_t score_ = 0;
  std::uint64_t moves_ = 0;
  bool over_ = false;
};

}  // namespace Project::Game::Rules
