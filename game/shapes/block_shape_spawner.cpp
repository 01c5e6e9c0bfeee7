#include "game/shapes/block_shape_spawner.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/board/game_board_generator.h"
#include "game/board/game_progress_manager.h"
#include "game/board/game_play.h"
#include "engine/platform/random.h"
#include "game/board/game_recorder.h"
#include "game/foundation/extentions.h"
#include "game/rules/tray_draw.h"
#include "game/rules/tray_fit.h"
#include "game/screens/game_controller.h"
#include "game/shapes/erase_block_controller.h"
#include "game/shapes/rotate_shape_controller.h"
#include "game/shapes/shape_catalogue.h"
#include "game/shapes/shape_info.h"
#include "game/shapes/shape_template.h"

namespace Project::Game {
namespace {
// Counts real time, where DelayFunction counts game time. The action is called without a test, so
// it must not be empty.
Engine::Routine AfterRealSeconds(double seconds, std::function<void()> action) {
  co_await Engine::WaitForSecondsRealtime{seconds};
  action();
}

// The slot index selects the colour sprite. An index outside originShapes leaves the blocks as
// they are; the negative test comes first because the cast would turn -1 into a huge value.
void ShowSlotLook(ShapeInfo& shape, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= shape.originShapes.size()) return;
  for (auto& image : shape.shapeImageList)
    if (image) image->sprite = shape.originShapes[static_cast<std::size_t>(index)];
}

void SetTouchable(ShapeInfo& shape, bool touchable) {
  if (shape.imageTransform) shape.imageTransform->raycastTarget = touchable;
}

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// The spawner's pool as the rules' draw uses it: tickets from the front of shapeBlockProbabilityPool.
class SpawnerPool final : public Rules::TicketPool {
 public:
  explicit SpawnerPool(BlockShapeSpawner& spawner) : spawner_(spawner) {}
  bool Empty() const override { return spawner_.shapeBlockProbabilityPool.empty(); }
  std::int32_t Take() override {
    const std::int32_t id = spawner_.shapeBlockProbabilityPool.front();
    spawner_.shapeBlockProbabilityPool.erase(spawner_.shapeBlockProbabilityPool.begin());
    return id;
  }
  void Rebuild(Rules::RandomSource&) override { spawner_.CreateShapeBlockProbabilityList(); }

 private:
  BlockShapeSpawner& spawner_;
};

// The active list as the rules' draw sees it; a forced shape must fit the board as the controller sees it.
class SpawnerList final : public Rules::DrawCandidates {
 public:
  SpawnerList(const ShapeBlockList& list, std::int32_t ticketsPerWeight, const GamePlay& play)
      : list_(list), ticketsPerWeight_(ticketsPerWeight), play_(play) {}
  std::int64_t FullPoolSize() const override { return list_.TotalWeight() * ticketsPerWeight_; }
  bool Usable(std::int32_t id) const override {
    const ShapeBlockSpawn* entry = list_.Find(id);
    if (entry && entry->shapeBlock) return true;
    Engine::LogError("Shape " + std::to_string(id) + " has no template in " + list_.name);
    return false;
  }
  bool FitsAnywhere(std::int32_t id) const override {
    const ShapeBlockSpawn* entry = list_.Find(id);
    return entry && entry->shapeBlock && play_.CanTemplateFit(*entry->shapeBlock);
  }
  std::vector<std::int32_t> ListOrder() const override {
    std::vector<std::int32_t> ids;
    for (const ShapeBlockSpawn& entry : list_.ShapeBlocks)
      if (entry.shapeBlock) ids.push_back(entry.BlockID);
    return ids;
  }
  bool HasSingle() const override {
    const ShapeBlockSpawn* single = list_.Find(0);
    return single && single->shapeBlock;
  }

 private:
  const ShapeBlockList& list_;
  std::int32_t ticketsPerWeight_;
  const GamePlay& play_;
};
}  // namespace

// Only addresses are stored, so the catalogue must outlive the spawner and its lists must not
// move. The order of listShapeList matters: CheckNewShapeModule uses the score band as the index
// into it.
void BlockShapeSpawner::UseCatalogue(const ShapeCatalogue& catalogue) {
  shapeBlockList = &catalogue.shapeBlockList();
  shapeBlockList_Plus = &catalogue.shapeBlockList_Plus();
  listShapeList.clear();
  for (const ShapeBlockList& band : catalogue.listShapeList()) listShapeList.push_back(&band);
}

void BlockShapeSpawner::OnCreate() {
  // The lists are data, not scene wiring: a spawner made without them takes the game's catalogue.
  if (!shapeBlockList && !shapeBlockList_Plus && listShapeList.empty()) UseCatalogue(ShapeCatalogue::Main());
  ActiveShapeBlockModule =
      Rules::ModeTable::Of(GameController::gameMode()).startsOnPlusList ? shapeBlockList_Plus : shapeBlockList;
  draws_.Seed(Engine::Random::NextSeed());  // a seeded run draws the same trays
}

void BlockShapeSpawner::OnStart() {
  if (Rules::ModeTable::Of(GameController::gameMode()).refillsEachSlot) keepFilledAlways = true;
  StartRoutine(DelayFunction(0.2f, [this] { SetupPreviousSessionShapes(); }));
  StartRoutine(DelayFunction(0.3f, [this] {
    // The record of the game starts here, with the board and tray as they stand (restored or new).
    if (GameRecorder* recorder = GameRecorder::FindExisting(); recorder && !TutorialRunning()) recorder->Begin();
    CreateShapeBlockProbabilityList();
  }));
  StartRoutine(DelayFunction(0.4f, [this] {
    if (!haveData) FillShapeContainer();
  }));
}

Engine::Routine BlockShapeSpawner::DelayFunction(float timer, std::function<void()> action) {
  co_await Engine::WaitForSeconds{timer};
  if (action) action();
}

// Null covers both an index outside 0 to 2 and a slot object that is not set, so callers need only
// one test.
Engine::Object* BlockShapeSpawner::Slot(int index) const {
  return (index >= 0 && index < kSlotCount) ? ShapeContainers[static_cast<std::size_t>(index)].get() : nullptr;
}

// Looks at the first child only; a second child in a slot would go unnoticed, which is why
// replacements destroy the old shape before adding the new one.
ShapeInfo* BlockShapeSpawner::ShapeInSlot(int index) const {
  Engine::Object* slot = Slot(index);
  Engine::Object* child = (slot && slot->ChildCount() > 0) ? slot->Child(0) : nullptr;
  return child ? child->GetComponent<ShapeInfo>() : nullptr;
}

// Empty slots are skipped, so a position in the result is not a slot index: with slot 0 empty,
// element 0 is the shape of slot 1. Use shapeIndex to get back to the slot.
std::vector<ShapeInfo*> BlockShapeSpawner::TrayShapes() const {
  std::vector<ShapeInfo*> shapes;
  for (int i = 0; i < kSlotCount; ++i)
    if (ShapeInfo* shape = ShapeInSlot(i)) shapes.push_back(shape);
  return shapes;
}

// ---- Lists and the draw pool ----

void BlockShapeSpawner::CheckNewShapeModule(std::int32_t score, bool newProbShape) {
  const std::optional<std::size_t> scoreBand = Rules::TrayDraw::BandFor(score);
  if (!scoreBand) return;  // exactly 30000 keeps whatever list is active
  const std::size_t band = *scoreBand;
  const ShapeBlockList* next = band < listShapeList.size() ? listShapeList[band] : nullptr;
  if (!next) {
    Engine::LogError("No shape list for score band " + std::to_string(band) + "; the active list stays");
    return;
  }
  if (ActiveShapeBlockModule && ActiveShapeBlockModule->name == next->name) return;
  ActiveShapeBlockModule = next;
  if (newProbShape) CreateShapeBlockProbabilityList();
}

void BlockShapeSpawner::CreateShapeBlockProbabilityList() {
  std::vector<std::pair<std::int32_t, std::int32_t>> weights;
  if (ActiveShapeBlockModule)
    for (const ShapeBlockSpawn& entry : ActiveShapeBlockModule->ShapeBlocks)
      weights.emplace_back(entry.BlockID, entry.spawnProbability);
  shapeBlockProbabilityPool = Rules::TrayDraw::MakePool(weights, shapeBlockPoolCount, draws_);
}

// ---- Filling the tray ----

void BlockShapeSpawner::FillShapeContainer() {
  // Outside keepFilledAlways a partly used tray is only tested again; new shapes come once all
  // three slots are empty.
  if (keepFilledAlways) {
    RefillEmptySlots();
    return;
  }
  if (!TrayShapes().empty()) {
    CheckOnBoardShapeStatus();
    return;
  }
  FillAllSlots();
}

void BlockShapeSpawner::FillAllSlots() {
  forceUse = Rules::TrayDraw::ForcedSlot(draws_);
  for (int i = 0; i < kSlotCount; ++i) AddRandomShapeToContainer(i);
  RotateShapeController::Checked().AddOriginalShape();
}

// BLAST and CHALLENGE: "placing a block will add new block instantly". A slot that empties gets a new
// drawn shape at once; only a fill of the whole tray has a forced slot. The game still ends when no
// tray shape fits, through the board status test that each new shape runs on arrival.
void BlockShapeSpawner::RefillEmptySlots() {
  std::vector<int> empty;
  for (int i = 0; i < kSlotCount; ++i)
    if (Slot(i) && !ShapeInSlot(i)) empty.push_back(i);
  if (empty.size() == static_cast<std::size_t>(kSlotCount)) {
    FillAllSlots();
    return;
  }
  if (empty.empty()) {
    CheckOnBoardShapeStatus();
    return;
  }
  RotateShapeController& rotate = RotateShapeController::Checked();
  for (int i : empty) {
    AddShape(i, false);
    const ShapeInfo* added = ShapeInSlot(i);
    rotate.rotateShapeID[static_cast<std::size_t>(i)] = added ? added->ShapeID : -1;
  }
}

bool BlockShapeSpawner::WaitsForRefill() const {
  // Only BLAST and CHALLENGE refill a single slot, at the end of the move that emptied it. A slot
  // emptied otherwise (an erase) leaves a fitting shape beside it, so the test never waits on it for good.
  if (!keepFilledAlways || TutorialRunning()) return false;
  if (!ActiveShapeBlockModule || ActiveShapeBlockModule->ShapeBlocks.empty()) return false;  // nothing would come
  for (int i = 0; i < kSlotCount; ++i)
    if (Slot(i) && !ShapeInSlot(i)) return true;
  return false;
}

void BlockShapeSpawner::AddRandomShapeToContainer(int index) { AddShape(index, index == forceUse); }

void BlockShapeSpawner::AddShape(int index, bool mustFit) {
  Engine::Object* slot = Slot(index);
  if (!slot) {
    Engine::LogError("Tray slot " + std::to_string(index) + " is missing");
    return;
  }
  Engine::Object* copy = DrawShape(*slot, mustFit);
  if (!copy) return;
  Present(*copy, index, true);
  RotateShapeController& rotate = RotateShapeController::Checked();
  if (rotate.rotatedMode) rotate.RecheckRotate();
}

Engine::Object* BlockShapeSpawner::DrawShape(Engine::Object& slot, bool mustFit) {
  if (!ActiveShapeBlockModule) {
    Engine::LogError("No active shape list: nothing to draw");
    return nullptr;
  }
  const ShapeBlockList& list = *ActiveShapeBlockModule;
  GamePlay& play = GamePlay::Checked();
  // The rules draw (the redraw of the forced slot is theirs too); the spawner makes the drawn shape.
  SpawnerPool pool(*this);
  const SpawnerList candidates(list, shapeBlockPoolCount, play);
  const Rules::TrayDraw::Drawn drawn = Rules::TrayDraw::DrawFrom(pool, candidates, draws_, mustFit);
  if (drawn.fromEmptyPool) Engine::LogError("The shape list " + list.name + " has no weights; the single block is used");
  const ShapeBlockSpawn* entry = drawn.id >= 0 ? list.Find(drawn.id) : nullptr;
  return (entry && entry->shapeBlock) ? &entry->shapeBlock->Instantiate(&slot) : nullptr;
}

void BlockShapeSpawner::PlaceCopy(Engine::Object& copy, int index) {
  copy.localScale = {kTrayScale, kTrayScale, kTrayScale};
  if (ShapeInfo* shape = copy.GetComponent<ShapeInfo>()) {
    // The status tests use this index to address the erase button that belongs to the slot.
    shape->shapeIndex = index;
    ShowSlotLook(*shape, index);
  }
}

void BlockShapeSpawner::Present(Engine::Object& copy, int index, bool slideIn) {
  PlaceCopy(copy, index);
  // A move scored after the game was lost still refills its slot; a rescue makes the tray touchable.
  const GamePlay* play = GamePlay::FindExisting();
  if (ShapeInfo* shape = copy.GetComponent<ShapeInfo>()) SetTouchable(*shape, !play || play->TakesMoves());
  if (!slideIn) return;
  copy.localPosition = kSlideStart;
  Engine::Ref<BlockShapeSpawner> self(this);
  Engine::Tweens::LocalMove(copy, {0, 0, 0}, kSlideSeconds).SetEase(Engine::Ease::Linear).OnComplete([self] {
    if (self) self->CheckOnBoardShapeStatus();
  });
}

// ---- The board status tests ----

void BlockShapeSpawner::CheckOnBoardShapeStatus() {
  std::vector<ShapeInfo*> shapes = TrayShapes();
  respawnShapeList.assign(shapes.begin(), shapes.end());
  if (shapes.empty()) {
    Engine::LogError("not check");
    return;
  }
  GamePlay& play = GamePlay::Checked();
  if (!play.TakesMoves()) return;  // the lost game's tray stays as it was left, untouchable
  const std::vector<ShapeInfo*> fitting = play.CheckShapeCanNotPlace(shapes);
  std::vector<bool> fits;
  EraseBlockController& erase = EraseBlockController::Checked();
  for (ShapeInfo* shape : shapes) {
    fits.push_back(std::find(fitting.begin(), fitting.end(), shape) != fitting.end());
    if (fits.back()) {
      shape->ShapeStatus("CanUse");
      erase.ActiveButton(shape->shapeIndex, false);
    } else {
      shape->ShapeStatus("Can'tUse");
      erase.NoMoveShape(shape->shapeIndex);
    }
  }
  RotateShapeController& rotate = RotateShapeController::Checked();
  if (rotate.rotatedMode) {
    rotate.CheckContinueRotate();
    return;
  }
  // A slot still waiting for the shape its move will bring: that shape's arrival runs this test again
  // with the whole tray, so a game that the coming shape could go on with is not ended now.
  if (!Rules::TrayFit::IsLost(fits, WaitsForRefill())) return;
  Engine::LogError("use list: 0");
  if (rotate.rotateButton) rotate.rotateButton->interactable = false;
  if (rotate.destructButton) rotate.destructButton->interactable = false;
  erase.AllEraseImageCheck(false);
  for (ShapeInfo* shape : shapes) SetTouchable(*shape, false);
  play.OnUnableToPlaceShape();
}

void BlockShapeSpawner::CheckShapeRotate() {
  std::vector<ShapeInfo*> shapes = TrayShapes();
  respawnShapeList.assign(shapes.begin(), shapes.end());
  if (shapes.empty()) return;
  const std::vector<ShapeInfo*> fitting = GamePlay::Checked().CheckShapeCanNotPlace(shapes);
  EraseBlockController& erase = EraseBlockController::Checked();
  for (ShapeInfo* shape : shapes) erase.ActiveButton(shape->shapeIndex, false);
  for (ShapeInfo* shape : shapes)
    if (std::find(fitting.begin(), fitting.end(), shape) == fitting.end()) {
      shape->ShapeStatus("Can'tUse");
      erase.NoMoveShape(shape->shapeIndex);
    }
}

// ---- Slot replacement for the props ----

void BlockShapeSpawner::SetObjectRotate(const ShapeTemplate* shape, int index) {
  Engine::Object* slot = Slot(index);
  if (!slot || !shape) return;
  if (ShapeInfo* old = ShapeInSlot(index)) old->object().Destroy();
  Engine::Object& copy = shape->Instantiate(slot);
  PlaceCopy(copy, index);
  ShapeInfo* info = copy.GetComponent<ShapeInfo>();
  if (!info) return;
  SetTouchable(*info, false);
  RotateShapeController& rotate = RotateShapeController::Checked();
  info->rotated = info->ShapeID != rotate.rotateShapeID[static_cast<std::size_t>(index)];
  if (GameRecorder* recorder = GameRecorder::FindExisting())
    recorder->PropUsed(Rules::GameRecord::Prop::Rotate, index, info->ShapeID);
  Engine::LogError(copy.name() + ", id:" + std::to_string(info->ShapeID) +
                   ", status: " + (info->rotated ? "True" : "False"));
  Engine::Ref<ShapeInfo> placed(info);
  StartRoutine(DelayFunction(0.1f, [this, placed] {
    if (!placed) return;
    SetTouchable(*placed, true);
    if (RotateShapeController::Checked().rotatedMode) placed->rotateMode = true;
    CheckShapeRotate();
  }));
}

void BlockShapeSpawner::CreateNewFillShape(const ShapeTemplate* shape, int index) {
  Engine::Object* slot = Slot(index);
  ShapeInfo* old = ShapeInSlot(index);
  if (!slot || !shape || !old) return;
  old->object().Destroy();
  Engine::Object& copy = shape->Instantiate(slot);
  PlaceCopy(copy, index);
  ShapeInfo* info = copy.GetComponent<ShapeInfo>();
  if (!info) return;
  if (GameRecorder* recorder = GameRecorder::FindExisting())
    recorder->PropUsed(Rules::GameRecord::Prop::Change, index, info->ShapeID);
  SetTouchable(*info, false);
  Engine::Ref<ShapeInfo> placed(info);
  StartRoutine(DelayFunction(kNewFillSettleSeconds, [this, placed] {
    if (!placed) return;
    SetTouchable(*placed, true);
    placed->rotateMode = true;
    CheckOnBoardShapeStatus();
  }));
}

void BlockShapeSpawner::SetImageBlock(ShapeInfo* shape) {
  if (!shape) return;
  const Engine::Sprite* look = shape->canPlace ? shape->blockImage : shape->brokenShape;
  for (auto& image : shape->shapeImageList)
    if (image) image->sprite = look;
}

// Slots keep their positions: both shapeIndex and the saved text depend on them.
void BlockShapeSpawner::ReorderShapes() {}

// ---- The saved tray ----

std::string BlockShapeSpawner::GetAllOnBoardShapeNames() const {
  std::string text;
  for (int i = 0; i < kSlotCount; ++i) {
    const ShapeInfo* shape = ShapeInSlot(i);
    // An empty slot is written as -1 rather than skipped, because RestoreTray takes the position
    // in the text as the slot index.
    text += (shape ? std::to_string(shape->ShapeID) : std::string("-1")) + ",";
  }
  // Removes the comma after the last item. The text is not empty here, since the loop adds an item
  // for each of the three slots.
  text.pop_back();
  return text;
}

void BlockShapeSpawner::SetupPreviousSessionShapes() {
  GameBoardGenerator* generator = GameBoardGenerator::FindExisting();
  if (generator && generator->previousSessionData) RestoreTray(generator->previousSessionData->shapeInfo);
  // Comes after the restore, so the tutorial hides slots of a tray that is already filled.
  if (TutorialRunning()) StartTutorialTray();
}

void BlockShapeSpawner::RestoreTray(const std::string& text) {
  haveData = true;
  int created = 0;
  if (!IsBlank(text)) {
    const std::vector<std::string_view> items = Extentions::Split(text, ',');
    if (items.size() > static_cast<std::size_t>(kSlotCount))
      Engine::LogError("The saved tray '" + text + "' has more than three items; the rest is left out");
    for (std::size_t i = 0; i < items.size() && i < static_cast<std::size_t>(kSlotCount); ++i) {
      std::int32_t id = Extentions::TryParseInt(items[i], -1);
      if (id != Extentions::TryParseInt(items[i], 0)) {  // the two fallbacks differ only for a non-number
        Engine::LogError("The saved tray item '" + std::string(items[i]) + "' is not a number; shape 0 is restored");
        id = 0;
      }
      if (id < 0) continue;  // an empty slot
      CreateShapeWithID(Slot(static_cast<int>(i)), id, static_cast<int>(i));
      ++created;
    }
  }
  // An empty saved tray (or one with nothing usable) gets three shapes drawn uniformly.
  if (created == 0) DrawUniformTray();
  // BLAST and CHALLENGE keep every slot filled: a saved tray with an empty slot is refilled now, so that
  // the first board test sees a full tray. The tutorial's tray keeps its one slot.
  if (keepFilledAlways && !TutorialRunning() && TrayShapes().size() < static_cast<std::size_t>(kSlotCount))
    RefillEmptySlots();
  // A tray drawn here (in place of an empty or unknown saved one) is kept at once, so leaving again
  // before a move brings back these shapes rather than new ones.
  if (!TutorialRunning() && GetAllOnBoardShapeNames() != text)
    if (GameProgressManager* progress = GameProgressManager::FindExisting()) progress->SaveGame();
}

void BlockShapeSpawner::DrawUniformTray() {
  if (!ActiveShapeBlockModule || ActiveShapeBlockModule->ShapeBlocks.empty()) {
    Engine::LogError("No active shape list: the saved tray stays empty");
    return;
  }
  const auto& entries = ActiveShapeBlockModule->ShapeBlocks;
  const int n = static_cast<int>(entries.size());
  for (int i = 0; i < kSlotCount; ++i) {
    const int pick = Rules::TrayDraw::UniformPick(n, draws_);
    CreateShapeWithID(Slot(i), entries[static_cast<std::size_t>(pick)].BlockID, i);
  }
}

void BlockShapeSpawner::CreateShapeWithID(Engine::Object* container, std::int32_t shapeID, int index) {
  if (!container || !ActiveShapeBlockModule) {
    Engine::LogError("Shape " + std::to_string(shapeID) + " cannot be restored: no slot or no active list");
    return;
  }
  // Saved ids are looked up in the list that is active now. An unknown id falls back to shape 0,
  // and the second test is needed because that entry may be absent too.
  const ShapeBlockSpawn* entry = ActiveShapeBlockModule->Find(shapeID);
  if (!entry || !entry->shapeBlock) {
    Engine::LogError("Shape " + std::to_string(shapeID) + " is not in " + ActiveShapeBlockModule->name +
                     "; shape 0 is restored");
    entry = ActiveShapeBlockModule->Find(0);
  }
  if (!entry || !entry->shapeBlock) {
    Engine::LogError("The list " + ActiveShapeBlockModule->name + " has no shape 0; the slot stays empty");
    return;
  }
  Present(entry->shapeBlock->Instantiate(container), index, true);
}

// ---- Tutorial support ----

bool BlockShapeSpawner::TutorialRunning() const {
  // Without a GamePlay instance the tutorial counts as not running.
  GamePlay* play = GamePlay::Instance();
  return play && !play->isPlayed;
}

void BlockShapeSpawner::StartTutorialTray() {
  // Only the middle slot stays visible, which is also where CreateFinger puts the finger.
  CheckBlockPanelTutorial(false, true, false);
  StartRoutine(AfterRealSeconds(0.4, [this] { CreateFinger(); }));
  // Starts 0.1 s after the finger is created. Step 0 moves towards block5_5 and step 1 towards
  // block4_5; other steps start no movement. GamePlay is fetched again because it may be gone
  // after the wait.
  StartRoutine(AfterRealSeconds(0.5, [] {
    GamePlay* play = GamePlay::Instance();
    if (!play) return;
    Block* target = play->stepTutorial == 0   ? play->block5_5.get()
                    : play->stepTutorial == 1 ? play->block4_5.get()
                                              : nullptr;
    if (target) play->MovingFinger(&target->object());
  }));
}

// Hiding a slot does not empty it: TrayShapes still returns its shape, so the status tests and the
// saved text include it.
void BlockShapeSpawner::CheckBlockPanelTutorial(bool first, bool second, bool third) {
  const bool show[kSlotCount] = {first, second, third};
  for (int i = 0; i < kSlotCount; ++i)
    if (Engine::Object* slot = Slot(i)) slot->SetActive(show[i]);
}

void BlockShapeSpawner::CreateFinger() {
  if (haveHand) return;
  // HideFinger does not reset this flag, so a later call creates no second finger.
  haveHand = true;
  Engine::Runtime* rt = Engine::Runtime::Current();
  if (!rt) return;
  Engine::Object* canvas = rt->FindObject("Canvas");
  // With a template the finger is a copy of it under the canvas. Otherwise an empty object takes
  // its place, under the canvas if there is one, else directly in the scene.
  Engine::Object& finger = tutorialHand ? Engine::Instantiate(tutorialHand, canvas)
                           : canvas     ? canvas->AddChild("Finger")
                                        : rt->ActiveScene().CreateObject("Finger");
  // Uses world positions because the finger is not a child of the slot.
  if (Engine::Object* middle = Slot(1)) finger.SetWorldPosition(middle->WorldPosition());
  // The finger's art is drawn in canvas units, so it keeps its own scale.
  fingerHand = &finger;
}

void BlockShapeSpawner::HideFinger() {
  Engine::Object* finger = fingerHand.get();
  if (!finger) return;
  // Running tweens are stopped first so that none goes on moving an object that is being
  // destroyed.
  Engine::Tweens::Kill(*finger);
  finger->Destroy();
}

// Does not set haveHand, so a later CreateFinger can still make its own finger and replace this
// one in fingerHand.
Engine::Object* BlockShapeSpawner::GetFingerHand() {
  if (!fingerHand) fingerHand = &Engine::Runtime::Current()->ActiveScene().CreateObject("Finger");
  return fingerHand.get();
}

void BlockShapeSpawner::ClearPanelShape() {
  // No rebuild is needed here, as DrawShape refills an empty pool on its next draw.
  shapeBlockProbabilityPool.clear();
  for (ShapeInfo* shape : TrayShapes()) shape->object().Destroy();
  if (TutorialRunning()) SetupPreviousSessionShapes();
}

}  // namespace Project::Game
