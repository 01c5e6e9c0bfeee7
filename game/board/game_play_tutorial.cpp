// GamePlay: the first-play tutorial. Two prepared boards, each with five marked target cells the tray's
// one shape may land on; a clear on the first brings the second 2 s later, a clear on the second starts
// the ordinary game on the board it leaves.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/tweens.h"
#include "game/board/game_board_generator.h"
#include "game/board/game_play.h"
#include "game/board/game_recorder.h"
#include "game/foundation/pref_keys.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/shape_info.h"

namespace Project::Game {
namespace {
constexpr float kFingerSeconds = 1.5f;      // one glide of the finger from the tray to the target
constexpr float kSecondBoardDelay = 2.0f;  // seconds between the first board's clear and the second board
constexpr int kTargetCount = 5;
constexpr const char* kTargetMarkName = "TutorialTarget";

bool Holds(const std::vector<Engine::Ref<Block>>& list, const Block* cell) {
  return std::any_of(list.begin(), list.end(), [cell](const Engine::Ref<Block>& r) { return r.get() == cell; });
}

// The five cells from (row, column) on, down a column or along a row, in board order.
std::vector<Engine::Ref<Block>> TargetLine(const GamePlay& play, std::int32_t row, std::int32_t column, bool down) {
  std::vector<Engine::Ref<Block>> cells;
  for (int i = 0; i < kTargetCount; ++i)
    if (Block* cell = play.CellAt(row + (down ? i : 0), column + (down ? 0 : i))) cells.emplace_back(cell);
  if (cells.size() != static_cast<std::size_t>(kTargetCount))
    Engine::LogError("The tutorial board is too small for its five target cells");
  return cells;
}

void RemoveTargetMarks(const std::vector<Engine::Ref<Block>>& cells) {
  for (const auto& ref : cells)
    if (Block* cell = ref.get())
      if (Engine::Object* mark = cell->object().Find(kTargetMarkName)) mark->Destroy();
}
}  // namespace

void GamePlay::CreateTutorialBlock1() {
  _step1BlockGrids = TargetLine(*this, 2, 5, true);
  block5_5 = CellAt(5, 5);
  _tutoBlockStep = {_step1BlockGrids};
  for (const auto& ref : _step1BlockGrids)
    if (Block* cell = ref.get(); cell && tutorialTargetMark)
      Engine::Instantiate(tutorialTargetMark, &cell->object()).SetName(kTargetMarkName);
}

void GamePlay::CreateTutorialBlock2() {
  _step2BlockGrids = TargetLine(*this, 4, 3, false);
  block4_5 = CellAt(4, 5);
  _tutoBlockStep = {_step2BlockGrids};
  for (const auto& ref : _step2BlockGrids)
    if (Block* cell = ref.get(); cell && tutorialTargetMark)
      Engine::Instantiate(tutorialTargetMark, &cell->object()).SetName(kTargetMarkName);
}

bool GamePlay::CanPlaceShapeTutorial(Engine::Object* hitCell) {
  Block* cell = hitCell ? hitCell->GetComponent<Block>() : nullptr;
  StopHighlighting();
  ShapeInfo* shape = currentShape.get();
  if (!cell || !shape || _tutoBlockStep.empty()) return false;
  const std::vector<Engine::Ref<Block>>& targets = _tutoBlockStep.front();
  for (const ShapeBlock& b : shape->ShapeBlocks) {
    Block* landing = CellAt(std::int64_t{cell->rowID} + b.rowID + shape->startOffsetX,
                            std::int64_t{cell->columnID} + b.columnID - shape->startOffsetY);
    if (!landing || !Holds(targets, landing) || landing->isFilled) {
      highlightingBlocks.clear();
      return false;
    }
    if (!Holds(highlightingBlocks, landing)) highlightingBlocks.emplace_back(landing);
  }
  SetHighLightImage();
  return true;
}

void GamePlay::MovingFinger(Engine::Object* target) {
  BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting();
  Engine::Object* finger = spawner ? spawner->fingerHand.get() : nullptr;
  if (!finger || !target) return;
  const Engine::Vec3 start = finger->WorldPosition();
  const Engine::Ref<Engine::Object> hand(finger), to(target);
  const Engine::Ref<GamePlay> self(this);
  // The loop lives as long as the finger: destroying it (HideFinger) kills its glide.
  Engine::Tweens::Move(*finger, target->WorldPosition(), kFingerSeconds).OnComplete([hand, to, self, start] {
    Engine::Object* f = hand.get();
    if (!f) return;
    f->SetWorldPosition(start);
    if (GamePlay* play = self.get())
      if (Engine::Object* t = to.get()) play->MovingFinger(t);
  });
}

void GamePlay::AdvanceTutorial() {
  BlockShapeSpawner& spawner = BlockShapeSpawner::Checked();
  if (stepTutorial == 0) {
    stepTutorial = 1;
    RemoveTargetMarks(_step1BlockGrids);
    _tutoBlockStep.clear();
    spawner.CheckBlockPanelTutorial(false, false, false);
    _tempBrokeBlock.clear();
    StartRoutine(DelayFunction(kSecondBoardDelay, [this] { ShowSecondTutorialBoard(); }));
    return;
  }
  if (stepTutorial != 1) return;
  stepTutorial = 2;
  isPlayed = true;
  RemoveTargetMarks(_step2BlockGrids);
  _tutoBlockStep.clear();
  spawner.ClearPanelShape();
  spawner.CheckBlockPanelTutorial(true, true, true);
  // The tray fills when this clear scores, as after any move (BeginGameAfterTutorial, then the refill).
  Engine::LogInfo("The first-play tutorial is over");
  // The help waited for the ordinary game (see CheckForHelp).
  CheckForHelp();
}

void GamePlay::BeginGameAfterTutorial() {
  if (GameRecorder* recorder = GameRecorder::FindExisting()) recorder->Begin();
  BlockShapeSpawner::Checked().CreateShapeBlockProbabilityList();
}

void GamePlay::ShowSecondTutorialBoard() {
  BlockShapeSpawner& spawner = BlockShapeSpawner::Checked();
  GameBoardGenerator& generator = GameBoardGenerator::Checked();
  spawner.haveHand = false;
  generator.DestroyAllBlock();
  blockGrid.clear();
  generator.GenerateTutorialBoard(GameBoardGenerator::kSecondTutorial);
  CreateTutorialBlock2();
  spawner.ClearPanelShape();  // restores the second board's tray, its middle slot and the finger
  PrefKeys::WriteTrueFalse(PrefKeys::OldPlayer, true);
}

std::vector<std::pair<std::int32_t, std::int32_t>> GamePlay::TutorialTargets() const {
  std::vector<std::pair<std::int32_t, std::int32_t>> cells;
  if (isPlayed || _tutoBlockStep.empty()) return cells;
  for (const auto& ref : _tutoBlockStep.front())
    if (const Block* cell = ref.get()) cells.emplace_back(cell->rowID, cell->columnID);
  return cells;
}

}  // namespace Project::Game
