// The real program killed with SIGKILL at random moments, in the middle of its start or of a move, and
// started again on the same preference store: every restart must find the saved game and the best score
// either as they were before the interrupted move or as that move left them, never a damaged document and
// never a new best score beside the board before it. Several games run side by side to keep it short.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <future>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/board/game_progress_manager.h"
#include "tests/engine/platform/temp_dir.h"
#include "tests/support/game_process.h"

#ifdef BP_GAME_BINARY
namespace {
using Json = nlohmann::json;
using Project::Game::GameMode;
using Project::Game::GameProgressManager;
using Board = std::vector<std::vector<int>>;

constexpr int kLanes = 6;          // games played side by side
constexpr int kRoundsPerLane = 4;  // kills per game
const char* const kSave = "GameProgressCLASSIC";
const char* const kBest = "BestScore_CLASSIC";

// What the store holds between two moves.
struct Stored {
  std::optional<std::string> document;
  int best = 0;
};

// One move: the slot, the anchor cell and the cells it lands on.
struct Move {
  int slot = 0, row = 0, col = 0, id = 0;
  std::vector<std::array<int, 2>> cells;
};

// Where a tray shape's blocks land with its anchor on (r, c), as the driver places it; none off the board
// or on a filled cell.
std::optional<std::vector<std::array<int, 2>>> Landing(const Board& board, const Json& blocks, int r, int c) {
  const int ar = blocks[0][0], ac = blocks[0][1];
  std::vector<std::array<int, 2>> cells;
  for (const Json& b : blocks) {
    const int rr = r + b[0].get<int>() + ar, cc = c + b[1].get<int>() - ac;
    if (rr < 0 || rr > 9 || cc < 0 || cc > 9 || board[rr][cc] != -1) return std::nullopt;
    cells.push_back({rr, cc});
  }
  return cells;
}

std::vector<Move> Fits(const Json& state, const Board& board) {
  std::vector<Move> fits;
  if (!state.contains("tray") || board.size() != 10) return fits;
  for (int slot = 0; slot < 3; ++slot) {
    const Json& t = state["tray"][slot];
    if (t.is_null() || !t["canPlace"].get<bool>()) continue;
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c)
        if (auto cells = Landing(board, t["blocks"], r, c)) fits.push_back({slot, r, c, t["id"].get<int>(), *cells});
  }
  return fits;
}

// The board after a move: its cells filled, then every full row and column cleared.
Board After(Board board, const Move& move) {
  for (const auto& [r, c] : move.cells) board[r][c] = move.id;
  std::vector<int> rows, columns;
  for (int i = 0; i < 10; ++i) {
    bool row = true, column = true;
    for (int j = 0; j < 10; ++j) {
      row = row && board[i][j] != -1;
      column = column && board[j][i] != -1;
    }
    if (row) rows.push_back(i);
    if (column) columns.push_back(i);
  }
  for (int r : rows)
    for (int c = 0; c < 10; ++c) board[r][c] = -1;
  for (int c : columns)
    for (int r = 0; r < 10; ++r) board[r][c] = -1;
  return board;
}

// The board of a stored document (and its score), or none when the document cannot be read.
std::optional<std::pair<Board, int>> Read(const std::string& document) {
  std::string problem;
  auto data = GameProgressManager::ParseSession(document, GameMode::CLASSIC, problem);
  if (!data || data->blockGridInfo.size() != 10) return std::nullopt;
  Board board;
  for (const std::string& row : data->blockGridInfo) {
    board.emplace_back();
    std::size_t at = 0;
    for (int c = 0; c < 10; ++c) {
      const std::size_t comma = row.find(',', at);
      board.back().push_back(std::stoi(row.substr(at, comma - at)));
      at = comma + 1;
    }
  }
  return std::make_pair(board, data->score);
}

Stored Peek(TestSupport::GameProcess& game) {
  const Json save = game.Ask({{"cmd", "get_pref"}, {"key", kSave}});
  const Json best = game.Ask({{"cmd", "get_pref"}, {"key", kBest}});
  Stored s;
  if (save.value("exists", false)) s.document = save["text"].get<std::string>();
  s.best = best.value("int", 0);
  return s;
}

// The board of a state answer (none when the answer had no state).
Board BoardOf(const Json& state) { return state.is_object() ? state.value("board", Board{}) : Board{}; }

struct LaneResult {
  std::vector<std::string> faults;
  int restarts = 0;      // restarts checked
  int movesKept = 0;     // restarts that found the interrupted move's result
  int movesDropped = 0;  // restarts that found the state before it
};

LaneResult PlayLane(int lane) {
  LaneResult result;
  Engine::Testing::TempDir dir;
  const std::string prefs = dir.File("prefs.db");
  std::mt19937 random(static_cast<unsigned>(1000 + lane));
  auto fault = [&](int round, const std::string& what) {
    result.faults.push_back("lane " + std::to_string(lane) + " round " + std::to_string(round) + ": " + what);
  };

  Stored before;                   // the store as the last kill found it
  std::optional<Move> interrupted;  // the move under way at that kill
  Board boardBefore(10, std::vector<int>(10, -1));
  int scoreBefore = 0;
  long moveMilliseconds = 400;  // how long the last answered move took, so kills fall around the writes
  for (int round = 0; round <= kRoundsPerLane; ++round) {
    TestSupport::GameProcess game(BP_GAME_BINARY, {"--headless", "--automation", "--scene", "MainScene", "--seed",
                                                   std::to_string(lane + round), "--prefs", prefs});
    // The store as this start finds it, before the first frame lays the saved game out.
    const Stored found = Peek(game);
    if (round > 0) {
      ++result.restarts;
      std::optional<std::pair<Board, int>> read;
      if (found.document) {
        read = Read(*found.document);
        if (!read) fault(round, "the saved game cannot be read: " + *found.document);
      }
      const bool unchanged = found.document == before.document && found.best == before.best;
      const bool moved = interrupted && read && boardBefore.size() == 10 && read->first == After(boardBefore, *interrupted) &&
                         read->second > scoreBefore && found.best == std::max(before.best, read->second);
      if (unchanged) ++result.movesDropped;
      else if (moved) ++result.movesKept;
      else
        fault(round, "the store is neither the one before the interrupted move nor the one after it (best " +
                         std::to_string(found.best) + ", was " + std::to_string(before.best) + ")");
    }
    if (round == kRoundsPerLane) break;

    // Killed while starting, now and then.
    if (random() % 5 == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(random() % 300));
      game.Kill();
      before = found;
      interrupted.reset();
      continue;
    }
    // The launcher opens the gameplay screen 0.1 s in; its first frame builds the board and lays the save out.
    game.Ask({{"cmd", "step"}, {"seconds", 0.2}});
    Json state = game.Ask({{"cmd", "state"}})["state"];
    if (found.document)
      if (auto read = Read(*found.document); read && BoardOf(state) != read->first)
        fault(round, "the restarted game does not show the saved board");
    game.Ask({{"cmd", "step"}, {"seconds", 0.5}});  // the tray slides in
    state = game.Ask({{"cmd", "state"}})["state"];

    const int answered = static_cast<int>(random() % 2);
    std::optional<Move> next;
    for (int m = 0; m <= answered; ++m) {
      const std::vector<Move> fits = Fits(state, BoardOf(state));
      if (fits.empty()) break;  // lost: the next start plays this board again
      next = fits[random() % fits.size()];
      if (m == answered) break;
      const auto start = std::chrono::steady_clock::now();
      const Json placed = game.Ask({{"cmd", "place"}, {"slot", next->slot}, {"row", next->row}, {"col", next->col}});
      moveMilliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
      if (placed.value("placed", false) != true) fault(round, "a fitting move was refused: " + placed.dump());
      state = game.Ask({{"cmd", "state"}})["state"];
      next.reset();
    }
    before = Peek(game);
    boardBefore = BoardOf(state);
    scoreBefore = state.is_object() ? state.value("score", 0) : 0;
    interrupted = next;
    if (next) game.Send({{"cmd", "place"}, {"slot", next->slot}, {"row", next->row}, {"col", next->col}});
    // The kill falls before, inside or after the move's writes.
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % static_cast<unsigned>(moveMilliseconds * 3 / 2 + 1)));
    game.Kill();
  }
  return result;
}
}  // namespace

TEST(CrashSafety, AKilledGameRestartsFromTheStoreBeforeOrAfterItsLastMove) {
  std::vector<std::future<LaneResult>> lanes;
  for (int lane = 0; lane < kLanes; ++lane) lanes.push_back(std::async(std::launch::async, PlayLane, lane));
  int restarts = 0, kept = 0, dropped = 0;
  for (auto& lane : lanes) {
    const LaneResult r = lane.get();
    for (const std::string& f : r.faults) ADD_FAILURE() << f;
    restarts += r.restarts;
    kept += r.movesKept;
    dropped += r.movesDropped;
  }
  EXPECT_EQ(restarts, kLanes * kRoundsPerLane);
  RecordProperty("restarts", restarts);
  RecordProperty("interruptedMovesKept", kept);
  RecordProperty("interruptedMovesDropped", dropped);
  std::printf("%d restarts: %d found the interrupted move done, %d the store before it\n", restarts, kept, dropped);
}
#endif
