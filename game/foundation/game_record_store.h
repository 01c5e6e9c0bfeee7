#pragma once
// GameRecordStore: the finished games, one small row each, in a table of their own ("game_records") in the
// preference store's file, beside the keys. The table records its own version in "record_tables", so a
// store from before it gains it when opened and a table from a newer game is read and never written.
// A row is written inside the caller's PrefsBatch, so it commits with the game's last save or not at all.
// Each row keeps its game's replay; only the newest kKeptReplays keep theirs, so the file stays small.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/board/game_mode.h"

namespace Engine {
class Prefs;
}

namespace Project::Game {

/// One finished game.
struct GameRecordRow {
  std::string game;          ///< the game's id (a game continued after its game-over screen keeps its row)
  GameMode mode = GameMode::CLASSIC;
  std::int64_t score = 0;    ///< final score
  std::int64_t lines = 0;    ///< rows and columns cleared
  std::int64_t moves = 0;    ///< shapes placed
  std::int64_t bestRun = 0;  ///< longest run of moves in a row that each cleared a line
  double seconds = 0;        ///< time played
  std::int64_t started = 0;  ///< wall-clock start (seconds since 1970)
  std::int64_t ended = 0;    ///< wall-clock end
  std::string replay;        ///< the replay record's text (empty once older than the kept ones)
};

/// The game-record table of one store.
class GameRecordStore {
 public:
  /// Version of the table this build reads and writes.
  static constexpr int kTableVersion = 1;
  /// Rows that keep their replay.
  static constexpr int kKeptReplays = 10;

  /// The table of store (which must outlive this).
  explicit GameRecordStore(Engine::Prefs& store) : store_(store) {}

  /// Creates the table in a store that has none (kept at once, or with the open batch); false, logged,
  /// when it cannot be made. A read-only store or a newer table is left as it is.
  bool Prepare();
  /// The table's version in the file (0: none yet).
  int Version() const;
  /// Writes (or, for a known game id, rewrites) a row; false, logged, when not stored.
  bool Add(const GameRecordRow& row);
  /// Every row, oldest first (a table this build cannot read gives none).
  std::vector<GameRecordRow> All() const;
  /// The newest row that keeps its replay, if any.
  std::optional<GameRecordRow> LastWithReplay() const;

 private:
  bool Writable(const std::string& what);

  Engine::Prefs& store_;
};

}  // namespace Project::Game
