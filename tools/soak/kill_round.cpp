#include "tools/soak/kill_round.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "tools/soak/game_pipe.h"
#include "tools/soak/move_picker.h"

namespace Soak {

namespace {

using Json = nlohmann::json;
constexpr const char* kModes[] = {"CLASSIC", "TIMED", "BLAST", "ADVANCE", "CHALLENGE"};

bool EmptyBoard(const Json& board) {
  if (!board.is_array()) return false;
  for (const Json& row : board)
    for (const Json& cell : row)
      if (cell.get<int>() >= 0) return false;
  return true;
}

}  // namespace

KillRound::KillRound(std::string program, std::string folder, std::uint64_t seed, int kills)
    : program_(std::move(program)), folder_(std::move(folder)), random_(seed), kills_(kills) {}

bool KillRound::Run() {
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  for (int round = 0; round < kills_; ++round)
    if (!Round(round)) return false;
  return true;
}

bool KillRound::IntegrityOk(std::string& answer) const {
  const std::string path = folder_ + "/prefs.db";
  if (!std::filesystem::exists(path)) {
    answer = "no store yet";
    return true;
  }
  sqlite3* db = nullptr;
  answer.clear();
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK)
      while (sqlite3_step(check) == SQLITE_ROW) answer += reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
  } else {
    answer = sqlite3_errmsg(db);
  }
  sqlite3_close(db);
  return answer == "ok";
}

bool KillRound::Resumed(const std::string& mode, const Json& state, std::string& why) {
  const Expected& e = expected_[mode];
  const Json& board = state["board"];
  const std::int64_t score = state["score"].is_number() ? state["score"].get<std::int64_t>() : -1;
  if (e.board.is_null()) {
    if (EmptyBoard(board) && score == 0) return ++counts_["restart.clean"], true;
    if (e.moveInFlight) return ++counts_["restart.cutMoveKept"], true;
    why = "a clean start was due, but the game came back with score " + std::to_string(score);
    return false;
  }
  if (board == e.board && score == e.score) return ++counts_["restart.resumed"], true;
  if (e.moveInFlight && score >= e.score) return ++counts_["restart.cutMoveKept"], true;
  if (e.moveInFlight && EmptyBoard(board) && score == 0) return ++counts_["restart.cutMoveLost"], true;
  why = "the game of the last acknowledged move (score " + std::to_string(e.score) + ") came back as score " +
        std::to_string(score) + (board == e.board ? " on the same board" : " on another board");
  return false;
}

bool KillRound::Round(int round) {
  std::string integrity;
  ++counts_["integrity.checks"];
  if (!IntegrityOk(integrity)) {
    failure_ = "round " + std::to_string(round) + ": integrity_check answered \"" + integrity + "\"";
    return false;
  }
  // Mostly the game of the round before, now and then another mode's (each keeps its own saved game).
  if (mode_.empty() || std::uniform_int_distribution<int>(0, 3)(random_) == 0)
    mode_ = kModes[std::uniform_int_distribution<int>(0, 4)(random_)];
  const std::string mode = mode_;
  GamePipe game(program_, {"--headless", "--automation", "--seed", std::to_string(round + 1), "--prefs",
                           folder_ + "/prefs.db", "--analytics", folder_ + "/analytics.jsonl", "--scene", "MainScene",
                           "--mode", mode, "--tutorials-seen"},
                folder_ + "/stderr-last.txt");
  // The game is laid out in its first frame; an interstitial may cover it, which changes nothing of it.
  game.Ask({{"cmd", "step"}, {"seconds", 1.1}});
  const Json first = game.Ask({{"cmd", "state"}});
  if (!first.is_object()) {
    failure_ = "round " + std::to_string(round) + ": the game did not start on the store";
    return false;
  }
  std::string why;
  if (!Resumed(mode, first["state"], why)) {
    failure_ = "round " + std::to_string(round) + " (" + mode + "): " + why;
    return false;
  }
  Expected& e = expected_[mode];
  e.moveInFlight = false;
  // Play until the kill: after a few commands, a random moment inside one of them (most are moves).
  const int commandsBeforeKill = std::uniform_int_distribution<int>(0, 30)(random_);
  for (int i = 0;; ++i) {
    const Json s = game.Ask({{"cmd", "state"}});
    if (!s.is_object()) break;
    const Json& state = s["state"];
    if (!state["gameOverReason"].is_null()) e = Expected{};  // a lost game leaves nothing to resume
    Json command;
    std::optional<Move> move;
    const Json ads = game.Ask({{"cmd", "ads"}});
    if (ads.is_object() && ads["showing"].is_object()) {
      command = ads["showing"].value("closable", false) ? Json{{"cmd", "ad_close"}} : Json{{"cmd", "step"}, {"frames", 60}};
    } else if (state["gameOverReason"].is_null() && (move = MovePicker::Best(state, random_))) {
      command = {{"cmd", "place"}, {"slot", move->slot}, {"row", move->row}, {"col", move->column}};
    } else {
      command = {{"cmd", "step"}, {"frames", 30}};
    }
    if (i < commandsBeforeKill) {
      const Json answer = game.Ask(command);
      if (command["cmd"] == "place" && answer.value("placed", false)) {
        const Json after = game.Ask({{"cmd", "state"}})["state"];
        ++counts_["moves.acknowledged"];
        if (!after["gameOverReason"].is_null()) {
          e = Expected{};  // the lost game is gone from the store with this answer
        } else {
          e.board = after["board"];
          e.score = after["score"].get<std::int64_t>();
        }
      }
      continue;
    }
    // The kill: the command is on its way and the program is killed within a few milliseconds of it,
    // so it lands before, during or after that command's store writes.
    // Any command may change the store (a move; a step in which the clock runs out and the game is lost).
    e.moveInFlight = true;
    const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random_));
    game.SendOnly(command);
    std::this_thread::sleep_for(delay);
    game.Kill();
    ++counts_["kills"];
    if (command["cmd"] == "place") ++counts_["kills.duringMove"];
    break;
  }
  return true;
}

}  // namespace Soak
