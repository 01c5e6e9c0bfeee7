#include "game/shapes/rotate_shape_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/platform/prefs.h"
#include "game/analytics/analytics_connector.h"
#include "game/board/game_play.h"
#include "game/coins/coin_animation.h"
#include "game/coins/coin_controller.h"
#include "game/coins/coin_prices.h"
#include "game/foundation/extentions.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/audio_manager.h"
#include "game/screens/game_play_ui.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/erase_block_controller.h"
#include "game/shapes/shape_catalogue.h"
#include "game/shapes/shape_info.h"
#include "game/shapes/shape_template.h"
#include "game/shapes/shape_type_preference.h"
#include "game/tutorial/data_tutorial_controller.h"
#include "game/tutorial/tutorial_finger_controller.h"

namespace Project::Game {
namespace {
Engine::Routine AfterGameSeconds(double seconds, std::function<void()> action) {
  co_await Engine::WaitForSeconds{seconds};
  action();
}

std::int32_t Coins() { return CoinController::Checked().GetCoin(); }

void Click() { AudioManager::Checked().PlayButtonClickSound(); }

void SpendSound() {
  AudioManager& audio = AudioManager::Checked();
  audio.PlayOnShot(audio.reduceCoin);
}

void RefreshCoinText() {
  if (GamePlayUI* ui = GamePlayUI::FindExisting()) ui->SetCoinText();
}

void HideEraserFinger() {
  if (TutorialFingerController* fingers = TutorialFingerController::instance.get())
    fingers->HideTutorialFinger(TypeStatus::ERASER_TUTORIAL);
}

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool on) {
  if (Engine::Button* b = button.get()) b->interactable = on;
}

// Shape-change candidates are tested with their start offsets at 0. That can only turn down a candidate
// that would fit (never take one that does not), so every shape the prop hands out fits somewhere.
bool CandidateFits(const GamePlay& play, const ShapeTemplate& shape) {
  ShapeInfo probe;  // never attached to an object: it only carries the blocks into the fit test
  for (const ShapeTemplate::Offset& o : shape.blocks) probe.ShapeBlocks.push_back({{}, o.rowID, o.columnID});
  return !play.CheckShapeCanNotPlace({&probe}).empty();
}
}  // namespace

void RotateShapeController::UseCatalogue(const ShapeCatalogue& catalogue) {
  nonRotateShapeID = catalogue.nonRotateShapeID();
  destructBlocks = catalogue.destructBlocks();
  shapeDestruct = destructBlocks.ShapeBlocks;
  originShapes.clear();
  for (const ShapeTemplate& shape : catalogue.Templates()) originShapes.push_back(&shape);
}

void RotateShapeController::OnStart() { shapeDestruct = destructBlocks.ShapeBlocks; }

bool RotateShapeController::NeverTurns(std::int32_t id) const {
  return std::find(nonRotateShapeID.begin(), nonRotateShapeID.end(), id) != nonRotateShapeID.end();
}

const ShapeTemplate* RotateShapeController::OriginShape(std::int32_t id) const {
  for (const ShapeTemplate* shape : originShapes)
    if (shape && shape->ShapeID == id) return shape;
  return originShapes.empty() ? nullptr : originShapes.front();
}

void RotateShapeController::ShowIcon(int slot, bool shown) {
  if (slot < 0 || slot >= kSlotCount) return;
  if (Engine::Object* icon = rotateObject[static_cast<std::size_t>(slot)].get()) icon->SetActive(shown);
}

void RotateShapeController::Float(std::int32_t price, const Engine::Ref<Engine::Object>& at) {
  if (const Engine::Object* where = at.get()) CoinAnimation::Checked().ReduceCoinText(price, *where);
}

// ---- The tray record ----

void RotateShapeController::AddOriginalShape() {
  BlockShapeSpawner* spawner = BlockShapeSpawner::Instance();
  for (int i = 0; i < kSlotCount; ++i) {
    const ShapeInfo* shape = spawner ? spawner->ShapeInSlot(i) : nullptr;
    rotateShapeID[static_cast<std::size_t>(i)] = shape ? shape->ShapeID : -1;
  }
}

std::vector<int> RotateShapeController::CheckShape() {
  std::vector<int> slots;
  BlockShapeSpawner* spawner = BlockShapeSpawner::Instance();
  if (!spawner) return slots;
  for (ShapeInfo* shape : spawner->TrayShapes()) {
    shape->rotateMode = !NeverTurns(shape->ShapeID);
    if (shape->rotateMode) slots.push_back(shape->shapeIndex);
  }
  return slots;
}

void RotateShapeController::RecheckRotate() {
  passShape = CheckShape();
  for (int slot : passShape) ShowIcon(slot, true);
}

void RotateShapeController::TurnOffRotateShape(bool active, int index) {
  if (index < 0 || index >= kSlotCount) return;
  ShowIcon(index, active);
  rotateShapeID[static_cast<std::size_t>(index)] = -1;
}

void RotateShapeController::ResetToNonRotate() {
  BlockShapeSpawner* spawner = BlockShapeSpawner::Instance();
  if (!spawner) return;
  for (int i = 0; i < kSlotCount; ++i) {
    const std::int32_t id = rotateShapeID[static_cast<std::size_t>(i)];
    if (id != -1) spawner->SetObjectRotate(OriginShape(id), i);
  }
}

void RotateShapeController::NewBoard() {
  // The controller outlives a screen (restart, a new mode): the prop left on in the last game is off here.
  isActive = false;
  rotatedMode = false;
  rotateShapeID = {-1, -1, -1};
  passShape.clear();
  shapeDestruct = destructBlocks.ShapeBlocks;
  if (changeSettle_ != 0) StopRoutine(changeSettle_);
  changeSettle_ = 0;
  changingShapes_ = false;
}

// ---- The rotate prop ----

void RotateShapeController::ActiveRotateMode() {
  Click();
  if (isActive) {
    SwitchOff(true);
    return;
  }
  if (Coins() < CoinPrices::RotateNeeded) return;
  rotateShapeID = {-1, -1, -1};
  AddOriginalShape();
  EraseBlockController::Checked().AllEraseImageCheck(false);
  HideEraserFinger();
  if (DataTutorialController* tutorial = DataTutorialController::instance.get()) tutorial->singleEraserTutorial = false;
  SetInteractable(changeBlockFillBoard, false);
  isActive = true;
  if (rotatedMode) return;
  rotatedMode = true;
  passShape = CheckShape();
  for (int slot : passShape) ShowIcon(slot, true);
}

// Both ways of switching off: by the button (turned shapes go back) and by the square rule (they stay).
void RotateShapeController::SwitchOff(bool putBack) {
  SetInteractable(changeBlockFillBoard, true);
  isActive = false;
  EraseBlockController::Checked().AllEraseImageCheck(true);
  if (putBack) ResetToNonRotate();
  for (int i = 0; i < kSlotCount; ++i) TurnOffRotateShape(false, i);
  rotatedMode = false;
  // With the prop off a touch lifts a shape again (or erases a blocked one) instead of turning it.
  if (BlockShapeSpawner* spawner = BlockShapeSpawner::Instance())
    for (ShapeInfo* shape : spawner->TrayShapes()) shape->rotateMode = false;
  StartRoutine(AfterGameSeconds(0.1, [] {
    if (BlockShapeSpawner* s = BlockShapeSpawner::Instance()) s->CheckOnBoardShapeStatus();
  }));
}

void RotateShapeController::RotateShape(ShapeInfo* shape) {
  Click();
  if (!shape || Coins() < CoinPrices::RotateNeeded) return;
  const ShapeTypePreference& groups = ShapeTypePreference::Checked();
  const int group = groups.CheckTypeofShape(&shape->object());
  if (group < 0) return;
  const ShapeTemplate* next = groups.CompareShapeInList(&shape->object(), group);
  // A figure with one orientation (or a group without this shape) leaves the shape as it is.
  if (!next || next->ShapeID == shape->ShapeID) return;
  // Every turned shape pays when placed: a turn the balance could not pay for later is refused now.
  if (Coins() < TurnedAfter(*shape, *next) * CoinPrices::PlaceRotated) return;
  newRotateShape = next;
  BlockShapeSpawner::Checked().SetObjectRotate(next, shape->shapeIndex);
}

int RotateShapeController::TurnedUnplacedCount() const {
  const BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting();
  if (!spawner) return 0;
  int turned = 0;
  for (const ShapeInfo* shape : spawner->TrayShapes())
    if (shape->rotated) ++turned;
  return turned;
}

// The turned shapes of the tray once shape has become next (turning it back to its slot's own
// orientation makes it free again).
int RotateShapeController::TurnedAfter(const ShapeInfo& shape, const ShapeTemplate& next) const {
  const int slot = shape.shapeIndex;
  const bool recorded = slot >= 0 && slot < kSlotCount;
  const bool nextTurned = !recorded || next.ShapeID != rotateShapeID[static_cast<std::size_t>(slot)];
  return TurnedUnplacedCount() - (shape.rotated ? 1 : 0) + (nextTurned ? 1 : 0);
}

bool RotateShapeController::PayToPlace(const ShapeInfo& shape) {
  if (!shape.rotated) return true;
  if (ReduceCoinRotate()) return true;
  Engine::LogInfo("A turned shape was not placed: it needs " + std::to_string(CoinPrices::PlaceRotated) +
                  " coins, the balance is " + std::to_string(Coins()));
  return false;
}

bool RotateShapeController::ReduceCoinRotate() {
  Click();
  if (!CoinController::Checked().TrySpendCoin(CoinPrices::PlaceRotated)) return false;
  Float(-CoinPrices::PlaceRotated, rotateSymbol);
  RefreshCoinText();
  SpendSound();
  Engine::Prefs::Current().SetString(PrefKeys::PropsType, "props_rotate");
  AnalyticsConnector::Track(&AnalyticsConnector::Tracking_Spend_Currency);
  return true;
}

void RotateShapeController::CheckContinueRotate() {
  if (Coins() < CoinPrices::RotateNeeded) {
    ActiveRotateMode();
    return;
  }
  BlockShapeSpawner* spawner = BlockShapeSpawner::Instance();
  if (!spawner) return;
  std::vector<ShapeInfo*> squares;
  bool first = true;
  for (int i = 0; i < kSlotCount; ++i) {
    ShapeInfo* shape = spawner->ShapeInSlot(i);
    if (!shape) continue;
    if (first && !NeverTurns(shape->ShapeID)) return;  // a turnable shape leads: the prop stays on
    first = false;
    if (NeverTurns(shape->ShapeID)) squares.push_back(shape);
  }
  if (std::any_of(squares.begin(), squares.end(), [](const ShapeInfo* s) { return s->canPlace; })) return;
  SwitchOff(false);
}

// ---- The shape-change prop ----

void RotateShapeController::DestructToRandomShape() {
  Click();
  // One press, one change: until the new shapes can be touched a second press buys nothing.
  if (changingShapes_) return;
  if (!CoinController::Checked().TrySpendCoin(CoinPrices::ShapeChange)) return;
  changingShapes_ = true;
  changeSettle_ = StartRoutine(AfterGameSeconds(BlockShapeSpawner::kNewFillSettleSeconds, [this] {
    changingShapes_ = false;
    changeSettle_ = 0;
  }));
  HideEraserFinger();
  Float(-CoinPrices::ShapeChange, fillboardSymbol);
  Engine::Prefs::Current().SetString(PrefKeys::PropsType, "bomb");
  AnalyticsConnector::Track(&AnalyticsConnector::Tracking_Spend_Currency);
  SpendSound();
  RefreshCoinText();

  Extentions::Shuffle(shapeDestruct);
  GamePlay& play = GamePlay::Checked();
  std::vector<const ShapeTemplate*> found;
  for (const ShapeBlockSpawn& entry : shapeDestruct) {
    if (found.size() == static_cast<std::size_t>(kSlotCount)) break;
    if (!entry.shapeBlock) continue;
    if (CandidateFits(play, *entry.shapeBlock)) found.push_back(entry.shapeBlock);
  }
  BlockShapeSpawner& spawner = BlockShapeSpawner::Checked();
  for (std::size_t k = 0; k < found.size(); ++k) {
    const int slot = static_cast<int>(k);
    const bool filled = spawner.ShapeInSlot(slot) != nullptr;
    newRotateShape = found[k];
    spawner.CreateNewFillShape(found[k], slot);
    if (!filled) continue;
    // A new shape is its slot's own: turning it round and back to this orientation costs nothing.
    rotateShapeID[k] = found[k]->ShapeID;
    // It fits, so the old shape's erase marker goes now rather than at the test 0.3 s later.
    EraseBlockController::Checked().ActiveButton(slot, false);
  }
}

}  // namespace Project::Game
