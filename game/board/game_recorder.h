#pragma once
// GameRecorder: writes down the game being played so it can be watched again and counted. It starts when
// the tray builds its first draw pool (the board, tray and score of that moment are the record's start, so
// a resumed game starts where it was resumed) and gives the tray a draw stream seeded for this game; the
// game then tells it each action. When the game-over screen opens it stores the game's row, with the
// replay, in the same transaction as the removal of the finished game's save. A scene singleton placed
// beside GamePlay.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/board/block.h"
#include "game/foundation/singleton.h"
#include "game/rules/game_record.h"

namespace Project::Game {

/// The recorder of the game on the board screen.
class GameRecorder : public Singleton<GameRecorder> {
 public:
  /// The record so far.
  const Rules::GameRecord& record() const { return record_; }
  /// True once Begin has run.
  bool begun() const { return begun_; }
  /// Moves, lines and the longest run of clearing moves so far.
  std::int64_t moves() const { return moves_; }
  std::int64_t lines() const { return lines_; }
  std::int64_t bestRun() const { return bestRun_; }

  /// The board cells as record bits (bit row * 10 + column).
  static Rules::Bits CellsOf(const std::vector<Engine::Ref<Block>>& cells);
  /// The same for lines of cells.
  static Rules::Bits CellsOf(const std::vector<std::vector<Block*>>& lines);

  /// The start of the record: the board, tray, score and list now, and a new seed for the tray's draws.
  void Begin();
  /// A tray shape went onto these cells (bit row * 10 + column).
  void Placed(int slot, Rules::Bits cells);
  /// A move was scored with that many lines (a rescue's score is not a move).
  void Scored(std::int32_t lines);
  /// A rescue emptied the cells and scores points; refill when the tray is refilled after it.
  void Rescued(Rules::Bits cells, std::int32_t points, bool refill);
  /// A prop put the shape id (-1: none) in the slot.
  void PropUsed(Rules::GameRecord::Prop prop, int slot, std::int32_t id);
  /// The clock ran out.
  void TimedOut();
  /// A bomb on that cell reached zero.
  void BombWentOff(int cell);
  /// The chest on the board gave these coins.
  void ChestClaimed(std::int32_t coins);
  /// The game is over: stores its row and replay with the removal of its save, in one transaction.
  void Finish();

  /// Counts time played while the game takes moves.
  void OnUpdate() override;

 private:
  void Add(const Rules::GameRecord::Action& action);

  Rules::GameRecord record_;
  bool begun_ = false;
  bool placing_ = false;  // a placement waits for its score
  std::string game_;      // id of the game
  std::int64_t started_ = 0;
  double seconds_ = 0;
  std::int64_t moves_ = 0;
  std::int64_t lines_ = 0;
  std::int64_t run_ = 0;
  std::int64_t bestRun_ = 0;
};

}  // namespace Project::Game
