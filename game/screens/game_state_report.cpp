/*
 * Gathers values from the board, the managers and the preferences into one JSON object each time
 * the automation driver asks. State first writes null under the keys whose owners may be absent,
 * then overwrites those whose owners it finds, so a client can tell "not here" from an empty list
 * or a zero. The small helpers each turn one part of the game into JSON. Shapes needs no scene, as
 * it reads the shape catalogue.
 */
#include "game/screens/game_state_report.h"

#include <algorithm>

#include "engine/automation/automation_driver.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/board/block.h"
#include "game/board/game_board_generator.h"
#include "game/board/game_play.h"
#include "game/coins/currency_manager.h"
#include "game/coins/timer_controller.h"
#include "game/screens/change_theme_manager.h"
#include "game/screens/game_controller.h"
#include "engine/platform/prefs.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/game_play_ui.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/score_manager.h"
#include "game/shapes/timer.h"
#include "game/shapes/shape_catalogue.h"
#include "game/shapes/shape_info.h"
#include "game/shapes/shape_template.h"
#include "game/shapes/type_id.h"

namespace Project::Game {
namespace {
using Json = nlohmann::json;

const char* ReasonName(GameOverReason r) {
  switch (r) {
    case GameOverReason::OUT_OF_MOVES: return "OUT_OF_MOVES";
    case GameOverReason::BOMB_COUNTER_ZERO: return "BOMB_COUNTER_ZERO";
    case GameOverReason::TIME_OVER: return "TIME_OVER";
  }
  // Reached only by a value outside the enumeration; the switch covers the named reasons.
  return "OUT_OF_MOVES";
}

// Rows of blockID as the player sees them; cells are placed by their own row and column. Before the
// cells are built (or once they are gone) the player sees no board, so there are no rows.
Json Board(const GamePlay& play, int rows, int columns) {
  Json board = Json::array();
  const auto live = [](const Engine::Ref<Block>& ref) { return ref.get() != nullptr; };
  // An empty grid passes this test too, so it also gives [] and not rows of -1.
  if (std::none_of(play.blockGrid.begin(), play.blockGrid.end(), live)) return board;
  // Every cell starts at -1 and keeps it where no live block claims the position. A block with
  // rowID 2, columnID 3 and blockID 5 sets board[2][3] to 5.
  for (int r = 0; r < rows; ++r) board.push_back(Json(std::vector<int>(static_cast<std::size_t>(columns), -1)));
  for (const auto& ref : play.blockGrid) {
    const Block* b = ref.get();
    // The range test protects the shape of the result: indexing a JSON array past its end makes it
    // grow with nulls, so a block with rowID 10 on a 10-row board would add a row, and a negative
    // index would turn into a huge one.
    if (b && b->rowID >= 0 && b->rowID < rows && b->columnID >= 0 && b->columnID < columns)
      board[static_cast<std::size_t>(b->rowID)][static_cast<std::size_t>(b->columnID)] = b->blockID;
  }
  return board;
}

Json Bombs(const GamePlay& play) {
  // No bombs gives [], while State leaves null when there is no GamePlay at all.
  Json bombs = Json::array();
  for (const auto& ref : play.blockGrid)
    if (const Block* b = ref.get(); b && b->isBomb)
      bombs.push_back({{"row", b->rowID}, {"col", b->columnID}, {"counter", b->bombCounter}});
  return bombs;
}

Json TrayEntry(const ShapeInfo* shape) {
  // Becomes JSON null, so an empty slot keeps its place: with slot 1 empty, the tray's second
  // entry is null and slot 2 is still third.
  if (!shape) return nullptr;
  Json blocks = Json::array();
  // Each block becomes a pair of numbers, for example [1,2] for row 1, column 2.
  for (const ShapeBlock& b : shape->ShapeBlocks) blocks.push_back({b.rowID, b.columnID});
  return {{"id", shape->ShapeID}, {"canPlace", shape->canPlace}, {"rotateMode", shape->rotateMode}, {"blocks", blocks}};
}

Json Stack() {
  Json stack = Json::array();
  if (StackManager* manager = StackManager::FindExisting())
    for (const std::string& name : manager->Names()) stack.push_back(name);
  return stack;
}
}  // namespace

Json GameStateReport::State() {
  Engine::Runtime* rt = Engine::Runtime::Current();
  Json s;
  s["scene"] = rt ? rt->ActiveScene().name() : "";
  s["stack"] = Stack();
  s["mode"] = GameModeName(GameController::gameMode());
  s["board"] = nullptr;
  s["bombs"] = nullptr;
  s["tray"] = nullptr;
  s["isPlayed"] = nullptr;
  s["stepTutorial"] = nullptr;
  s["tutorialTargets"] = nullptr;
  s["gameOverReason"] = nullptr;
  for (const char* later : {"score", "bestScore", "coin", "coinBalance", "timeRemaining", "lastPoints", "lastLines"})
    s[later] = nullptr;
  Engine::Prefs& prefs = Engine::Prefs::Current();
  // The key depends on the current mode, so this value changes with the mode even when no score
  // was made; 0 means nothing is stored.
  s["bestScore"] = prefs.GetInt(PrefKeys::BestScore(GameController::gameMode()), 0);
  s["coin"] = prefs.GetInt(PrefKeys::Coin, 0);
  const CurrencyManager* wallet = CurrencyManager::FindExisting();
  // Without a wallet in the scene the stored balance is read. Its default comes from a temporary
  // CurrencyManager, so the starting amount is defined in one place. This is a different key from
  // "coin" above.
  s["coinBalance"] = wallet ? wallet->GetCoinBalance() : prefs.GetInt(PrefKeys::CoinBalance, CurrencyManager{}.InitialCoinBalance);
  if (ScoreManager* score = ScoreManager::FindExisting()) s["score"] = score->Score;
  // The gift countdowns' seconds left (null when not running) and the cell the chest stands on.
  s["giftCountdown"] = nullptr;
  s["giftCountdownExtra"] = nullptr;
  s["chest"] = nullptr;
  // Unlike the other keys, "theme" gets no null beforehand: without a theme manager it is missing
  // from the answer.
  if (const ChangeThemeManager* theme = ChangeThemeManager::FindExisting()) s["theme"] = theme->ThemeName();
  if (const TimerController* timer = TimerController::instance.get()) {
    if (timer->stillCountDown) s["giftCountdown"] = timer->MainSecondsLeft();
    if (timer->stillCountDownExtra) s["giftCountdownExtra"] = timer->ExtraSecondsLeft();
  }
  if (GamePlayUI* ui = GamePlayUI::FindExisting(); ui && ui->currentGameOverReson)
    s["gameOverReason"] = ReasonName(*ui->currentGameOverReson);

  if (GamePlay* found = GamePlay::FindExisting()) {
    const GamePlay& play = *found;
    // Board size assumed when no generator is found to give the real one.
    int rows = 10, columns = 10;
    if (GameBoardGenerator* generator = GameBoardGenerator::FindExisting()) {
      rows = generator->TotalRows;
      columns = generator->TotalColumns;
    }
    s["board"] = Board(play, rows, columns);
    s["bombs"] = Bombs(play);
    s["isPlayed"] = play.isPlayed;
    s["stepTutorial"] = play.stepTutorial;
    // The cells the tutorial's shape may land on, as [row, column]; empty outside the tutorial.
    Json targets = Json::array();
    for (const auto& [row, column] : play.TutorialTargets()) targets.push_back({row, column});
    s["tutorialTargets"] = targets;
    s["lastPoints"] = play.lastMove.points;
    s["lastLines"] = play.lastMove.lines;
    if (const Block* chest = play.ChestCell()) s["chest"] = {{"row", chest->rowID}, {"col", chest->columnID}};
    const GameMode mode = GameController::gameMode();
    // The clock object may exist in other modes too, so the mode is tested as well; outside TIMED
    // and CHALLENGE the key stays null.
    if (const Timer* clock = play.timeSlider.get(); clock && (mode == GameMode::TIMED || mode == GameMode::CHALLENGE))
      s["timeRemaining"] = clock->timeRemaining;
  }
  if (BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting()) {
    Json tray = Json::array();
    // Goes by slot number and not by shapes found, so the array has kSlotCount entries however
    // many slots are filled.
    for (int i = 0; i < BlockShapeSpawner::kSlotCount; ++i) tray.push_back(TrayEntry(spawner->ShapeInSlot(i)));
    s["tray"] = tray;
  }
  return s;
}

Json GameStateReport::Shapes() {
  Json shapes = Json::array();
  for (const ShapeTemplate& t : ShapeCatalogue::Main().Templates()) {
    Json blocks = Json::array();
    for (const auto& b : t.blocks) blocks.push_back({b.rowID, b.columnID});
    shapes.push_back({{"id", t.ShapeID}, {"type", TypeIDName(t.shapeTypeID)}, {"blocks", blocks}});
  }
  return {{"shapes", shapes}};
}

void GameStateReport::Register() {
  // Neither lambda captures anything, so no scene object is held between calls and each answer
  // looks its sources up afresh. The "shapes" command ignores its arguments.
  Engine::AutomationDriver::SetStateProvider([] { return State(); });
  Engine::AutomationDriver::AddCommand("shapes", [](const Json&) { return Shapes(); });
}

}  // namespace Project::Game
