// GamePlay: the board check after a placement, clearing full lines and the scoring table of a move.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/prefs_batch.h"

#include "game/board/game_play.h"
#include "game/board/game_recorder.h"
#include "game/board/game_progress_manager.h"
#include "game/coins/popup_coin.h"
#include "game/rules/score_table.h"
#include "game/screens/audio_manager.h"
#include "game/screens/game_controller.h"
#include "game/screens/game_play_ui.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/score_manager.h"
#include "game/shapes/timer.h"

namespace Project::Game {
namespace {
constexpr float kScoreDelay = 0.5f;  // seconds between the clearing and the scoring

// The end of a scored move: the tray gets its new shapes, and the game is saved again when it did, so a
// resumed game has the tray the player left (the score saved the move before the refill).
void RefillTray() {
  BlockShapeSpawner& spawner = BlockShapeSpawner::Checked();
  const std::string before = spawner.GetAllOnBoardShapeNames();
  spawner.FillShapeContainer();
  if (spawner.GetAllOnBoardShapeNames() != before)
    if (GameProgressManager* progress = GameProgressManager::FindExisting()) progress->SaveGame();
}

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}
}  // namespace

// Both parameters are taken by value, so they live in the coroutine's frame and outlast the
// caller's temporaries. An empty action waits and then does nothing.
Engine::Routine GamePlay::DelayFunction(float time, std::function<void()> action) {
  co_await Engine::WaitForSeconds{time};
  if (action) action();
}

void GamePlay::RecordMove(std::int32_t points, std::int32_t lines) {
  lastMove.points = points;
  lastMove.lines = lines;
  ++lastMove.moves;
  if (GameRecorder* recorder = GameRecorder::FindExisting()) recorder->Scored(lines);
}

void GamePlay::CheckBoardStatus() {
  const auto placed = static_cast<std::int32_t>(highlightingBlocks.size());
  std::vector<std::int32_t> rowIds, columnIds;
  for (const auto& ref : highlightingBlocks)
    if (const Block* cell = ref.get()) {
      AddOnce(rowIds, cell->rowID);
      AddOnce(columnIds, cell->columnID);
    }
  highlightingBlocks.clear();
  previewShown_ = false;
  std::vector<Line> rows, columns;
  FullLinesThrough(rowIds, columnIds, rows, columns);
  if (!rows.empty() || !columns.empty()) {
    BreakAllCompletedLines(rows, columns, placed);
    return;
  }
  if (placed == 0) return;
  Engine::PrefsBatch batch;  // the move and its refilled tray reach the store together
  const std::int32_t points = Rules::ScoreTable::PointsFor(0, placed);
  ScoreManager::Checked().AddScore(points, true);
  RecordMove(points, 0);
  RefillTray();
}

void GamePlay::BreakAllCompletedLines(const std::vector<Line>& breakingRows, const std::vector<Line>& breakingColumns,
                                      std::int32_t placingShapeBlockCount) {
  const auto lines = static_cast<std::int32_t>(breakingRows.size() + breakingColumns.size());
  for (const Line& row : breakingRows) BreakThisLine(row);
  for (const Line& column : breakingColumns) BreakThisLine(column);
  const bool tutorialEnds = !isPlayed && stepTutorial == 1;
  StartRoutine(DelayFunction(kScoreDelay, [this, lines, placingShapeBlockCount, tutorialEnds] {
    Engine::PrefsBatch batch;
    CheckAddScore(lines, placingShapeBlockCount);
    if (tutorialEnds) BeginGameAfterTutorial();
    // Between the two tutorial boards the tray stays empty: the second board brings its own.
    if (isPlayed) RefillTray();
  }));
  if (GameModeUsesClock(GameController::gameMode()))
    if (Timer* clock = timeSlider.get()) clock->AddSeconds(Rules::ScoreTable::kClockSecondsPerLine * lines);
  BlockShapeSpawner::Checked().HideFinger();
  if (!isPlayed) AdvanceTutorial();
}

void GamePlay::BreakThisLine(const Line& line) {
  // The pointers are not tested, so a Line must hold no null cell.
  for (Block* cell : line) cell->ClearBlock();
}

void GamePlay::CheckAddScore(std::int32_t TotalBreakingLines, std::int32_t placingShapeBlockCount) {
  const std::int32_t L = TotalBreakingLines;
  if (L <= 0) return;
  // The move's coins are stored in the same transaction as its score and saved game.
  Engine::PrefsBatch batch;
  const Rules::LineAward award = Rules::ScoreTable::AwardFor(L);
  const std::shared_ptr<Engine::AudioClip> clips[] = {nullptr, lineClear1, lineClear2, lineClear3, lineClear4};
  AudioManager& audio = AudioManager::Checked();
  audio.PlayOnShot(clips[award.clip]);
  if (award.coins)
    if (PopupCoin* popup = GamePlayUI::Checked().popupCoinScript.get()) {
      popup->SetPopupData(false, "", Rules::ScoreTable::kLineCoinReward);
      popup->SetCoin("FreeCoin", Rules::ScoreTable::kLineCoinReward);
    }
  const std::int32_t points = Rules::ScoreTable::PointsFor(L, placingShapeBlockCount);
  ScoreManager& score = ScoreManager::Checked();
  score.AddScore(points, true);
  RecordMove(points, L);
  if (award.title) score.BreakLinesTitle(award.title);
  if (award.extraSound >= 0 && static_cast<std::size_t>(award.extraSound) < audio.breakLineSound.size())
    audio.PlayOnShot(audio.breakLineSound[static_cast<std::size_t>(award.extraSound)]);
}

}  // namespace Project::Game
