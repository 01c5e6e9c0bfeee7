#include "tools/soak/soak_game.h"

#include <regex>
#include <set>
#include <utility>

#include "tools/soak/move_picker.h"

namespace Soak {

namespace {

using Json = nlohmann::json;

// The canvas (1080 x 1920) with a margin beyond it: a finger may slip off the screen.
int CanvasX(std::mt19937_64& r) { return std::uniform_int_distribution<int>(-40, 1120)(r); }
int CanvasY(std::mt19937_64& r) { return std::uniform_int_distribution<int>(-40, 1960)(r); }

// The objects a player presses: buttons, switches, the gift's chest and its alert.
bool Pressable(const std::string& name) {
  return name.rfind("btn-", 0) == 0 || name.rfind("switch-", 0) == 0 || name == "FreeAlert" || name == "RewardButton";
}

// The rows of a saved game's document, each as its cell values.
std::vector<std::vector<int>> SavedRows(const std::string& document) {
  std::vector<std::vector<int>> rows;
  static const std::regex row("<Row>([^<]*)</Row>");
  for (auto it = std::sregex_iterator(document.begin(), document.end(), row); it != std::sregex_iterator(); ++it) {
    std::vector<int> cells;
    std::string text = (*it)[1];
    std::size_t start = 0;
    while (start <= text.size()) {
      const std::size_t comma = text.find(',', start);
      const std::string cell = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      cells.push_back(cell.empty() ? -1 : std::atoi(cell.c_str()));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    rows.push_back(cells);
  }
  return rows;
}

}  // namespace

SoakGame::SoakGame(SoakOptions options) : options_(std::move(options)), random_(options_.seed * 7919 + 17) {}

SoakGame::Json SoakGame::Ask(const Json& command) {
  Json answer = game_->Ask(command);
  ++result_.counts["commands"];
  if (answer.is_object()) return answer;
  if (game_->Alive()) Fail("no JSON answer to " + command.dump());
  return Json::object();  // the program has gone: Play sees it and reports how it ended
}

void SoakGame::Fail(const std::string& what) {
  if (!result_.passed) return;
  result_.passed = false;
  result_.failure = what;
}

SoakResult SoakGame::Play() {
  result_.arguments = {"--headless", "--automation", "--seed", std::to_string(options_.seed), "--prefs",
                       options_.folder + "/prefs.db", "--analytics", options_.folder + "/analytics.jsonl",
                       "--mode", options_.mode};
  if (!options_.tutorials) result_.arguments.push_back("--tutorials-seen");
  if (options_.fullFill) result_.arguments.insert(result_.arguments.end(), {"--ad-fill", "1"});
  if (!options_.leaderboard.empty()) result_.arguments.insert(result_.arguments.end(), {"--leaderboard", options_.leaderboard});
  game_ = std::make_unique<GamePipe>(options_.program, result_.arguments, options_.folder + "/stderr.txt");
  Ask({{"cmd", "step"}, {"seconds", 1}});
  for (int step = 0; step < options_.steps && result_.passed && game_->Alive(); ++step) {
    if (!Refresh()) break;
    CheckStack();
    CheckScore();
    CheckLedger();
    CheckSavedBoard();
    CheckLostGameTakesNoMove();
    if (!result_.passed) break;
    Act();
    ++result_.counts["steps"];
  }
  result_.commands = game_->Sent();
  const bool quitByGame = !game_->Alive();
  const int code = game_->Quit();
  if (result_.passed && !quitByGame && code != 0) Fail("the program ended with code " + std::to_string(code));
  if (result_.passed && quitByGame) {
    // Only the quit button may end a session early; anything else is a crash.
    const bool quitPressed = !result_.commands.empty() && result_.commands.back().find("btn-quit") != std::string::npos;
    int status = code;
    if (!quitPressed || status != 0) Fail("the program stopped answering (exit " + std::to_string(status) + ")");
  }
  result_.commands = game_->Sent();
  return result_;
}

bool SoakGame::Refresh() {
  const Json s = Ask({{"cmd", "state"}});
  if (!s.is_object() || !s.value("ok", false)) return false;
  state_ = s["state"];
  const Json t = Ask({{"cmd", "tree"}});
  objects_ = t.is_object() ? t["objects"] : Json::array();
  const bool nowInGame = state_["scene"] == "MainScene" && state_["score"].is_number();
  const std::string mode = state_["mode"].is_string() ? state_["mode"].get<std::string>() : "";
  if (nowInGame && (!inGame_ || mode != mode_)) sinceEntry_ = 0;
  // A game just entered may still be laid out from its saved game (the score comes back with it), so
  // the score's ledger starts from what it shows a few steps in.
  if (nowInGame && sinceEntry_ < kEntrySteps) {
    const std::int64_t score = state_["score"].get<std::int64_t>();
    // A move that scores inside this window (the first tutorial clear does) still credits its coins.
    if (sinceEntry_ > 0 && score > lastScore_ && !state_["lastPoints"].is_null()) CreditLineCoins();
    scoreSum_ = lastScore_ = score;
    lastPointsSeen_ = state_["lastPoints"];
  }
  if (nowInGame) ++sinceEntry_;
  inGame_ = nowInGame;
  mode_ = mode;
  return true;
}

void SoakGame::CheckStack() {
  std::set<std::string> live;
  int gamePlays = 0;
  for (const Json& o : objects_) {
    const std::string path = o.value("path", "");
    if (path.rfind("Canvas/", 0) == 0 && path.find('/', 7) == std::string::npos) live.insert(path.substr(7));
    if (o.value("name", "") == "GamePlay") ++gamePlays;
  }
  int onStack = 0;
  for (const Json& name : state_["stack"]) {
    ++result_.counts["check.stack.screens"];
    if (!live.count(name.get<std::string>())) Fail("the stack holds \"" + name.get<std::string>() + "\", which is not a live screen");
    if (name == "GamePlay") ++onStack;
  }
  if (inGame_) {
    ++result_.counts["check.stack.gameplay"];
    if (onStack != 1 || gamePlays != 1)
      Fail("a game runs with " + std::to_string(onStack) + " \"GamePlay\" on the stack and " + std::to_string(gamePlays) +
           " in the scene");
  }
  if (!state_["stack"].empty()) ++result_.counts["screen." + state_["stack"].back().get<std::string>()];
}

// Four lines or more in one move (the game-over continue clears six) credit 50 coins without a report:
// counted apart, so the ledger still checks every other grant and spend.
void SoakGame::CreditLineCoins() {
  if (!state_["lastLines"].is_number() || state_["lastLines"].get<int>() < 4) return;
  ledger_ += kLineCoinReward;
  ++result_.counts["ledger.unreportedLineCredits"];
}

void SoakGame::CheckScore() {
  if (!inGame_ || sinceEntry_ <= kEntrySteps) return;
  const std::int64_t score = state_["score"].get<std::int64_t>();
  const Json& points = state_["lastPoints"];
  ++result_.counts["check.score"];
  if (points.is_null() || score < lastScore_) {
    // A new game (a restart, or the same mode's game loaded again, which shows 0 until it is laid out
    // from its saved game): tracked afresh once it has settled.
    scoreSum_ = score;
    sinceEntry_ = 0;
  } else if (score != lastScore_) {
    scoreSum_ += points.get<std::int64_t>();
    CreditLineCoins();
    if (scoreSum_ != score)
      Fail("the score is " + std::to_string(score) + " but its moves' points add up to " + std::to_string(scoreSum_) +
           " (last move " + points.dump() + ")");
  }
  lastScore_ = score;
  lastPointsSeen_ = points;
}

void SoakGame::CheckLedger() {
  // The coins that props and rescues spend and rewards grant ("Coin"); "coinBalance" is the game-over
  // reward balance, which no report covers.
  const Json balance = state_["coin"];
  if (!balance.is_number()) return;
  const std::int64_t coins = balance.get<std::int64_t>();
  if (!ledgerStarted_) {
    ledgerStarted_ = true;
    ledger_ = coins;
  }
  const Json events = Ask({{"cmd", "events"}});
  std::int64_t beforeSpends = ledger_;
  int spendReports = 0;
  for (const Json& e : events.value("events", Json::array())) {
    ++result_.counts["events"];
    // A spend report carries "gold_spend" twice: the amount, then the running total.
    bool spendRead = false;
    for (const Json& p : e.value("parameters", Json::array())) {
      const std::string name = p.value("name", "");
      if (!p["value"].is_number()) continue;
      if (name == "gold_earn") {
        ledger_ += p["value"].get<std::int64_t>();
        beforeSpends += p["value"].get<std::int64_t>();
        ++result_.counts["ledger.grants"];
      }
      if (name == "gold_spend" && !std::exchange(spendRead, true))
        ledger_ -= p["value"].get<std::int64_t>(), ++spendReports, ++result_.counts["ledger.spends"];
    }
  }
  ++result_.counts["check.ledger"];
  if (coins < 0) Fail("the coin balance is " + std::to_string(coins));
  // A spend report carries the game's fixed reported amount (10, 12 or 100), not always the price paid
  // (a shape change costs 24 and reports 12): where one came and the coins went down, the balance is
  // taken as the spend and the mismatch counted. Coins that move with no report still fail.
  if (coins != ledger_ && spendReports > 0 && coins < beforeSpends) {
    ++result_.counts["ledger.spendsReportedOffPrice"];
    ledger_ = coins;
  }
  if (coins != ledger_)
    Fail("the coin balance is " + std::to_string(coins) + " but the reported grants and spends make " + std::to_string(ledger_));
}

void SoakGame::CheckSavedBoard() {
  if (!inGame_ || sinceEntry_ <= kEntrySteps || !settled_ || !state_["gameOverReason"].is_null() ||
      state_["isPlayed"] != true)
    return;
  if (state_["stack"] != Json::array({"GamePlay"}) || !state_["board"].is_array()) return;
  const Json saved = Ask({{"cmd", "get_pref"}, {"key", "GameProgress" + mode_}});
  ++result_.counts["check.saved"];
  if (!saved.value("exists", false)) {
    // Points on the board mean a move was scored, and a scored move is always saved.
    if (state_["score"].get<std::int64_t>() > 0) Fail("a game with a scored move has no saved game");
    return;
  }
  const auto rows = SavedRows(saved.value("text", ""));
  const Json& board = state_["board"];
  bool same = rows.size() == board.size();
  for (std::size_t r = 0; same && r < rows.size(); ++r) {
    same = rows[r].size() == board[r].size();
    for (std::size_t c = 0; same && c < rows[r].size(); ++c) same = (rows[r][c] >= 0) == (board[r][c].get<int>() >= 0);
  }
  if (!same) Fail("the board on screen and the saved game differ");
}

void SoakGame::CheckLostGameTakesNoMove() {
  if (!inGame_ || state_["gameOverReason"].is_null()) return;
  ++result_.counts["check.lost"];
  const Json before = state_["board"];
  for (int slot = 0; slot < 3; ++slot) {
    const Json answer = Ask({{"cmd", "place"}, {"slot", slot}, {"row", Roll(10)}, {"col", Roll(10)}});
    if (answer.value("placed", false)) Fail("a lost game took a move (slot " + std::to_string(slot) + ")");
  }
  const Json after = Ask({{"cmd", "state"}});
  if (after.is_object() && after["state"]["board"] != before) Fail("a lost game's board changed under a move");
}

void SoakGame::Act() {
  settled_ = false;
  const Json ads = Ask({{"cmd", "ads"}});
  if (ads.is_object() && ads["showing"].is_object()) {
    ++result_.counts["adverts.seen"];
    // An advert on screen takes every touch: mostly wait for its close button and close it.
    if (Roll(4) != 0) {
      Ask({{"cmd", "step"}, {"frames", 30 + Roll(150)}});
      if (ads["showing"].value("closable", false) && Ask({{"cmd", "ad_close"}}).value("ok", false)) ++result_.counts["adverts.closed"];
      return;
    }
    return RandomAction();
  }
  const bool playing = inGame_ && state_["gameOverReason"].is_null() && state_["stack"] == Json::array({"GamePlay"});
  if (playing && Roll(10) < 7) {
    if (const auto move = MovePicker::Best(state_, random_)) {
      const Json answer = Ask({{"cmd", "place"}, {"slot", move->slot}, {"row", move->row}, {"col", move->column}});
      ++result_.counts[answer.value("placed", false) ? "moves.placed" : "moves.refused"];
      Ask({{"cmd", "step"}, {"frames", 40}});  // the tray's new shapes arrive and the game is saved
      settled_ = true;
      return;
    }
  }
  if (state_["scene"] == "Main Menu" && Roll(3) == 0) {
    ++result_.counts["actions.play"];
    Ask({{"cmd", "click"}, {"object", "btn-play"}});
    Ask({{"cmd", "step"}, {"frames", 60}});
    return;
  }
  RandomAction();
}

void SoakGame::RandomAction() {
  const int roll = Roll(100);
  if (roll < 35) {
    // A button of whatever screen is up; quitting is rare, so sessions run their course.
    std::vector<std::string> paths;
    for (const Json& o : objects_)
      if (Pressable(o.value("name", ""))) paths.push_back(o.value("path", ""));
    if (!paths.empty()) {
      const std::string path = paths[Roll(static_cast<int>(paths.size()))];
      if (path.find("btn-quit") != std::string::npos && Roll(20) != 0) return;
      ++result_.counts["actions.button"];
      Ask({{"cmd", "click"}, {"object", path}});
    }
  } else if (roll < 55) {
    ++result_.counts["actions.tap"];
    Ask({{"cmd", "tap"}, {"x", CanvasX(random_)}, {"y", CanvasY(random_)}});
  } else if (roll < 67) {
    ++result_.counts["actions.drag"];
    Ask({{"cmd", "drag"}, {"from", {CanvasX(random_), CanvasY(random_)}}, {"to", {CanvasX(random_), CanvasY(random_)}},
         {"steps", 1 + Roll(15)}});
  } else if (roll < 75) {
    ++result_.counts["actions.back"];
    Ask({{"cmd", "back"}});
  } else if (roll < 80) {
    ++result_.counts["actions.focus"];
    Ask({{"cmd", "focus"}, {"value", false}});
    Ask({{"cmd", "step"}, {"frames", Roll(60)}});
    Ask({{"cmd", "focus"}, {"value", true}});
  } else if (roll < 83) {
    ++result_.counts["actions.pause"];
    Ask({{"cmd", "pause"}, {"value", true}});
    Ask({{"cmd", "step"}, {"frames", Roll(60)}});
    Ask({{"cmd", "pause"}, {"value", false}});
  } else if (roll < 85) {
    ++result_.counts["actions.type"];
    static const char* const kTexts[] = {"Ana", "Бо", "日本", "", "x y z", "<&>"};
    Ask({{"cmd", "type"}, {"text", kTexts[Roll(6)]}, {"backspaces", Roll(5)}, {"enter", Roll(2) == 0}});
  } else if (roll < 87) {
    ++result_.counts["actions.online"];
    Ask({{"cmd", "online"}, {"value", Roll(3) != 0}});
  } else {
    ++result_.counts["actions.wait"];
    Ask({{"cmd", "step"}, {"frames", 1 + Roll(180)}});
  }
}

}  // namespace Soak
