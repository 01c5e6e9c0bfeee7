/*
 * Builds a replayable record of one game and stores it when the game ends. Begin snapshots the
 * board, tray and score and reseeds the tray's draws; after that, each event method appends an
 * action through Add. Placed and Scored work as a pair: the first raises a flag and the second
 * counts a move only if it finds it. Finish gathers the counters and the record's text into a row
 * and commits it along with the removal of the save.
 */
#include "game/board/game_recorder.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/clock.h"
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_batch.h"
#include "engine/platform/random.h"
#include "game/board/game_play.h"
#include "game/board/game_progress_manager.h"
#include "game/foundation/game_record_store.h"
#include "game/screens/game_controller.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/score_manager.h"
#include "game/shapes/shape_info.h"

namespace Project::Game {
namespace {
// Maps row 3, column 4 to bit 34; the highest, row 9, column 9, is bit 99. The shifted 1 must
// already have the wide Bits type, as an int would overflow. A cell outside 10 x 10 gives no bit,
// so it can't land on another cell's position.
Rules::Bits BitOf(const Block& cell) {
  const bool on = cell.rowID >= 0 && cell.rowID < 10 && cell.columnID >= 0 && cell.columnID < 10;
  return on ? Rules::Bits{1} << (cell.rowID * 10 + cell.columnID) : Rules::Bits{0};
}
}  // namespace

Rules::Bits GameRecorder::CellsOf(const std::vector<Engine::Ref<Block>>& cells) {
  Rules::Bits bits = 0;
  for (const auto& ref : cells)
    if (const Block* cell = ref.get()) bits |= BitOf(*cell);
  return bits;
}

// Bits are combined with OR, so a cell where a row and a column cross is counted once.
Rules::Bits GameRecorder::CellsOf(const std::vector<std::vector<Block*>>& lines) {
  Rules::Bits bits = 0;
  for (const auto& line : lines)
    for (const Block* cell : line)
      if (cell) bits |= BitOf(*cell);
  return bits;
}

void GameRecorder::Begin() {
  BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting();
  GamePlay* play = GamePlay::FindExisting();
  // Without a tray or board nothing is changed, and a recorder that hasn't begun keeps ignoring
  // actions.
  if (!spawner || !play) return;
  record_ = {};
  record_.mode = GameController::gameMode();
  record_.seed = Engine::Random::NextSeed();
  for (const auto& ref : play->blockGrid)
    if (const Block* cell = ref.get(); cell && cell->isFilled) record_.board |= BitOf(*cell);
  for (int i = 0; i < BlockShapeSpawner::kSlotCount; ++i)
    if (const ShapeInfo* shape = spawner->ShapeInSlot(i)) record_.tray[static_cast<std::size_t>(i)] = shape->ShapeID;
  if (const ScoreManager* score = ScoreManager::FindExisting()) record_.score = std::max(0, score->Score);
  if (spawner->ActiveShapeBlockModule) record_.list = spawner->ActiveShapeBlockModule->name;
  // The draws are seeded with the same value the record stores, after the present tray has been
  // noted, so the seed governs what is drawn from here on.
  spawner->SeedDraws(record_.seed);
  started_ = Engine::Clock::NowUnixSeconds();
  // The id is the seed's hex text from its 17th character on, a dash and the start second. substr
  // throws if the text has fewer than 16 characters.
  game_ = Rules::GameRecord::Hex(record_.seed).substr(16) + "-" + std::to_string(started_);
  seconds_ = 0;
  moves_ = lines_ = run_ = bestRun_ = 0;
  placing_ = false;
  begun_ = true;
}

// Drops the action silently before Begin or once kMaxActions is reached. The move and line
// counters don't depend on it and go on counting.
void GameRecorder::Add(const Rules::GameRecord::Action& action) {
  if (begun_ && record_.actions.size() < Rules::GameRecord::kMaxActions) record_.actions.push_back(action);
}

void GameRecorder::Placed(int slot, Rules::Bits cells) {
  Rules::GameRecord::Action a;
  a.kind = Rules::GameRecord::Kind::Place;
  a.slot = slot;
  a.cells = cells;
  Add(a);
  placing_ = true;
}

void GameRecorder::Scored(std::int32_t lines) {
  // Reads and clears the flag in one step, so one placement counts as one move and a score without
  // a placement, such as a rescue's, changes nothing.
  if (!std::exchange(placing_, false)) return;
  ++moves_;
  lines_ += std::max(0, lines);
  // Moves clearing 1, 2, 0 and 1 lines take the run through 1, 2, 0, 1; the best run is 2 and the
  // line total 4.
  run_ = lines > 0 ? run_ + 1 : 0;
  bestRun_ = std::max(bestRun_, run_);
}

// Leaves the placement flag alone, so the score that follows a rescue isn't taken for a move.
void GameRecorder::Rescued(Rules::Bits cells, std::int32_t points, bool refill) {
  Rules::GameRecord::Action a;
  a.kind = Rules::GameRecord::Kind::Rescue;
  a.cells = cells;
  a.points = points;
  a.refill = refill;
  Add(a);
}

void GameRecorder::PropUsed(Rules::GameRecord::Prop prop, int slot, std::int32_t id) {
  Rules::GameRecord::Action a;
  a.kind = Rules::GameRecord::Kind::Prop;
  a.prop = prop;
  a.slot = slot;
  a.id = id;
  Add(a);
}

void GameRecorder::TimedOut() {
  Rules::GameRecord::Action a;
  a.kind = Rules::GameRecord::Kind::TimeOut;
  Add(a);
}

// The cell number travels in the action's id field, as the coins do in ChestClaimed.
void GameRecorder::BombWentOff(int cell) {
  Rules::GameRecord::Action a;
  a.kind = Rules::GameRecord::Kind::Bomb;
  a.id = cell;
  Add(a);
}

void GameRecorder::ChestClaimed(std::int32_t coins) {
  Rules::GameRecord::Action a;
  a.kind = Rules::GameRecord::Kind::Chest;
  a.id = std::max(0, coins);
  Add(a);
}

void GameRecorder::OnUpdate() {
  const GamePlay* play = GamePlay::FindExisting();
  // Time during which the game takes no moves isn't added, so the total can be shorter than the
  // span from start to end.
  if (begun_ && play && play->TakesMoves()) seconds_ += Engine::Time::deltaTime();
}

void GameRecorder::Finish() {
  if (!begun_) return;
  GameRecordRow row;
  row.game = game_;
  row.mode = record_.mode;
  if (const ScoreManager* score = ScoreManager::FindExisting()) row.score = std::max(0, score->Score);
  row.lines = lines_;
  row.moves = moves_;
  row.bestRun = bestRun_;
  row.seconds = seconds_;
  row.started = started_;
  row.ended = Engine::Clock::NowUnixSeconds();
  row.replay = record_.Text();
  Engine::Prefs& prefs = Engine::Prefs::Current();
  Engine::PrefsBatch batch(prefs);  // the finished game's row and the end of its save: both or neither
  // ClearProgress reaches the store through Prefs::Current(), the same object the batch was opened
  // on, which is what puts the deletion into this transaction.
  if (GameProgressManager* progress = GameProgressManager::FindExisting()) progress->ClearProgress();
  GameRecordStore(prefs).Add(row);
  if (batch.Commit()) Engine::LogInfo("Game recorded: " + game_ + ", " + std::to_string(record_.actions.size()) + " actions");
}

}  // namespace Project::Game
