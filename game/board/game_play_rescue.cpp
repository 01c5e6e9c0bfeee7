// GamePlay: the rescues after a lost game (the instant rescue of the continue button and the cross
// rescue of the coin popups), their per-game counters, and the way back to play.
#include <string>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "engine/core/tweens.h"
#include "game/analytics/analytics_connector.h"
#include "game/board/game_board_generator.h"
#include "game/board/game_play.h"
#include "game/board/game_recorder.h"
#include "game/board/game_progress_manager.h"
#include "game/foundation/pref_keys.h"
#include "game/rules/score_table.h"
#include "game/screens/audio_manager.h"
#include "game/screens/extention_methods.h"
#include "game/screens/game_controller.h"
#include "game/screens/game_play_ui.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/rotate_shape_controller.h"
#include "game/shapes/shape_info.h"
#include "game/shapes/timer.h"

namespace Project::Game {
namespace {
constexpr std::int32_t kRescueLines = 3;      // adjacent rows, and adjacent columns, of the instant rescue
constexpr float kCheckDelay = 0.3f;           // seconds from the cross rescue's clearing to the board test

std::int32_t Rows() { return GameBoardGenerator::Checked().TotalRows; }
std::int32_t Columns() { return GameBoardGenerator::Checked().TotalColumns; }

// Play goes on with no cell greyed: a cover still being unwound shows as a grey wedge on its cell.
void LiftCover(const std::vector<Engine::Ref<Block>>& board) {
  for (const auto& ref : board)
    if (Block* cell = ref.get(); cell && cell->overBlock) {
      Engine::Tweens::Kill(cell->overBlock->object());
      cell->overBlock->fillAmount = 0.0f;
    }
}
}  // namespace

GamePlay::Line GamePlay::GetEntireRowForRescue(std::int32_t rowID) const {
  Line line;
  for (std::int32_t c = 0; c < Columns(); ++c)
    if (Block* cell = CellAt(rowID, c)) line.push_back(cell);
  return line;
}

GamePlay::Line GamePlay::GetEntireColumnForRescue(std::int32_t columnID) const {
  Line line;
  for (std::int32_t r = 0; r < Rows(); ++r)
    if (Block* cell = CellAt(r, columnID)) line.push_back(cell);
  return line;
}

void GamePlay::InstantRescue() {
  // The last row and column are never the first of the three; a board under four wide has no choice.
  const std::int32_t a = Columns() > kRescueLines ? Engine::Random::Range(0, Columns() - kRescueLines) : 0;
  const std::int32_t b = Rows() > kRescueLines ? Engine::Random::Range(0, Rows() - kRescueLines) : 0;
  InstantRescueAt(a, b);
}

void GamePlay::InstantRescueAt(std::int32_t a, std::int32_t b) {
  std::vector<Line> rows, columns;
  for (std::int32_t i = 0; i < kRescueLines; ++i) {
    columns.push_back(GetEntireColumnForRescue(a + i));
    rows.push_back(GetEntireRowForRescue(b + i));
  }
  if (GameRecorder* recorder = GameRecorder::FindExisting())  // scored as six lines, then the tray refills
    recorder->Rescued(GameRecorder::CellsOf(rows) | GameRecorder::CellsOf(columns),
                      Rules::ScoreTable::PointsFor(2 * kRescueLines, 0), true);
  // The grey cover goes too, at once: a board that still looks lost would not read as a game going on.
  LiftCover(blockGrid);
  cloneGrid.clear();
  ResumeAfterRescue();
  BreakAllCompletedLines(rows, columns, 0);
}

void GamePlay::GameOverRescue() {
  AnalyticsConnector::Track(&AnalyticsConnector::Tracking_No_MoveReWard);
  destroyBlock.clear();
  count = 0;
  ChangeColorCloneGrid(0.0f, [this] { DestroyBlockRescue(); });
}

void GamePlay::DestroyBlockRescue() {
  AudioManager::Checked().PlayOnShot(lineClear4);
  const std::int32_t midRow = Rows() / 2, midColumn = Columns() / 2;
  for (const auto& ref : blockGrid) {
    Block* cell = ref.get();
    if (!cell) continue;
    const bool middleRow = cell->rowID == midRow - 1 || cell->rowID == midRow;
    const bool middleColumn = cell->columnID == midColumn - 1 || cell->columnID == midColumn;
    if (middleRow || middleColumn) destroyBlock.emplace_back(cell);
  }
  if (GameRecorder* recorder = GameRecorder::FindExisting()) recorder->Rescued(GameRecorder::CellsOf(destroyBlock), 0, false);
  for (const auto& ref : destroyBlock)
    if (Block* cell = ref.get()) cell->ClearBlock();
  destroyBlock.clear();
  cloneGrid.clear();
  LiftCover(blockGrid);  // the sweep's last diagonal may still be unwinding
  // A clock that ran out would end the game again at its next tick: it gets what the instant rescue's
  // six lines would give.
  const GamePlayUI* ui = GamePlayUI::FindExisting();
  if (ui && ui->currentGameOverReson == GameOverReason::TIME_OVER)
    if (Timer* clock = timeSlider.get()) clock->AddSeconds(Rules::ScoreTable::kClockSecondsPerLine * 2 * kRescueLines);
  ResumeAfterRescue();
  // The cleared board is kept at once: no score follows this rescue, and the score is what saves a move.
  GameProgressManager& progress = GameProgressManager::Checked();
  progress.willSave = true;
  progress.SaveGame();
  BlockShapeSpawner& spawner = BlockShapeSpawner::Checked();
  Engine::Ref<BlockShapeSpawner> ref(&spawner);
  spawner.StartRoutine(BlockShapeSpawner::DelayFunction(kCheckDelay, [ref] {
    if (BlockShapeSpawner* s = ref.get()) s->CheckOnBoardShapeStatus();
  }));
}

void GamePlay::ResumeAfterRescue() {
  lostBoard = false;
  gameOverRunning = false;
  if (GamePlayUI* ui = GamePlayUI::FindExisting()) {
    ui->currentGameOverReson.reset();
    if (Engine::Object* alert = ui->alertWindow.get()) alert->SetActive(false);
  }
  GameController::Checked().gameplayStatus = false;
  PrefKeys::WriteTrueFalse(PrefKeys::GameplayStatus, false);
  Engine::Prefs::Current().SetString(PrefKeys::GameOver, "Continue");
  // The loss made the tray and the props untouchable; the board test that follows marks each shape.
  if (BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting())
    for (ShapeInfo* shape : spawner->TrayShapes())
      if (shape->imageTransform) shape->imageTransform->raycastTarget = true;
  if (RotateShapeController* props = RotateShapeController::FindExisting()) {
    if (props->rotateButton) props->rotateButton->interactable = true;
    if (props->destructButton) props->destructButton->interactable = true;
  }
  const GameMode mode = GameController::gameMode();
  if (mode == GameMode::TIMED || mode == GameMode::CHALLENGE)
    if (Timer* clock = timeSlider.get()) clock->ResumeTimer();
}

bool GamePlay::isFreeRescueAvailable() const {
  return TotalFreeRescueDone < MaxAllowedVideoWatchRescue || MaxAllowedVideoWatchRescue < 0;
}

bool GamePlay::isPaidRescueAvailable() const {
  return TotalRescueDone < MaxAllowedRescuePerGame || MaxAllowedRescuePerGame < 0;
}

// Out of moves and a bomb mark the board lost at once; a clock that runs out goes straight to the
// game-over sequence. Either way the game-over screen's rescues are offered.
bool GamePlay::isGameLost() const { return lostBoard || gameOverRunning; }

void GamePlay::OnRescueDone(bool isFreeRescue) {
  if (isFreeRescue) ++TotalFreeRescueDone;
  else ++TotalRescueDone;
  CloseRescuePopup();
}

void GamePlay::OnRescueDiscarded() {
  CloseRescuePopup();
  OnGameOver();
}

void GamePlay::CloseRescuePopup() {
  StackManager& stack = StackManager::Checked();
  if (stack.WindowStack.empty()) return;
  ExtentionMethods::RemoveWindow(stack.PeekWindow());
  stack.PopWindow();
}

}  // namespace Project::Game
