#include "game/board/block.h"

#include <string>

#include "engine/core/tweens.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "game/board/game_play.h"
#include "game/board/game_recorder.h"
#include "game/coins/timer_controller.h"
#include "game/foundation/pool_manager.h"
#include "game/screens/game_controller.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/shape_catalogue.h"
#include "game/shapes/shape_template.h"
#include "game/tutorial/data_tutorial_controller.h"
#include "game/tutorial/tutorial_finger_controller.h"

namespace Project::Game {
namespace {
constexpr Engine::Color kShown{1, 1, 1, 1};
constexpr Engine::Color kPreview{1, 1, 1, 0.5f};
constexpr Engine::Color kHidden{1, 1, 1, 0};
constexpr Engine::Color kEmpty{0, 0, 0, 0};
constexpr float kPieceLifetime = 1.5f;  // real seconds a falling piece stays out of the pool

// The block look of a catalogue entry: the spawner's active list first, then the whole catalogue
// (a saved cell may name a shape of an earlier list).
const Engine::Sprite* CatalogueLook(std::int32_t id) {
  if (BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting(); spawner && spawner->ActiveShapeBlockModule)
    if (const ShapeBlockSpawn* entry = spawner->ActiveShapeBlockModule->Find(id); entry && entry->shapeBlock)
      return entry->shapeBlock->blockImage;
  if (const ShapeTemplate* shape = ShapeCatalogue::Main().Find(id)) return shape->blockImage;
  return nullptr;
}
}  // namespace

void Block::SetHighlightImage(const Engine::Sprite* sprite) {
  if (Engine::Image* image = blockImage.get()) {
    image->sprite = sprite;
    image->color = kPreview;
  }
}

void Block::StopHighlighting() {
  if (Engine::Image* image = blockImage.get()) {
    image->sprite = nullptr;
    image->color = kHidden;
  }
}

void Block::SetBlockImage(const Engine::Sprite* sprite, std::int32_t id) {
  if (Engine::Image* image = blockImage.get()) {
    image->sprite = sprite;
    image->color = kShown;
  }
  isFilled = true;
  blockID = id;
}

void Block::ConvertToFilledBlock(std::int32_t id) {
  const Engine::Sprite* look = CatalogueLook(id);
  // An id no list knows still fills the cell, with the plain filled look.
  SetBlockImage(look ? look : filledBlock, id);
}

void Block::ConvertToBomb(std::int32_t counterValue) {
  if (Engine::Image* image = blockImage.get()) {
    image->sprite = GamePlay::Checked().BombSprite;
    image->color = kShown;
  }
  isBomb = true;
  isFilled = true;
  bombCounter = counterValue;
  ShowCounter();
}

void Block::SetCounter(std::int32_t counterValue) {
  bombCounter = counterValue;
  ShowCounter();
}

void Block::DecreaseCounter() {
  --bombCounter;
  ShowCounter();
  if (bombCounter != 0) return;
  if (GameRecorder* recorder = GameRecorder::FindExisting()) recorder->BombWentOff(rowID * 10 + columnID);
  GamePlay::Checked().OnBombCounterOver();
}

void Block::RemoveCounter() {
  isBomb = false;
  bombCounter = 0;
  ShowCounter();
}

// The counter is shown while the cell shows its bomb (a cleared cell may keep its bomb state, not its picture).
void Block::ShowCounter() {
  Engine::Text* counter = bombCounterText.get();
  if (!counter) return;
  const Engine::Image* image = blockImage.get();
  const bool shown = isBomb && image && image->sprite;
  counter->text = std::to_string(bombCounter);
  counter->object().SetActive(shown);
}

void Block::ClearBlock() {
  blockID = -1;
  isFilled = false;
  HideRewardButton();
  if (Engine::Image* image = blockImage.get()) {
    image->sprite = nullptr;
    image->color = kEmpty;
  }
  if (Engine::Image* background = blockBackground.get()) background->color = kShown;
  ShowCounter();  // the picture is gone, so is its counter
  DropFallingPiece();
  // Bombs go with the cleared line in these modes, whether or not a falling piece was free.
  if (GameModeKeepsBombs(GameController::gameMode())) RemoveCounter();
}

void Block::HideRewardButton() {
  Engine::Button* button = rewardButton.get();
  if (!button || !button->object().activeSelf()) return;
  button->object().SetActive(false);
  DataTutorialController* tutorial = DataTutorialController::instance.get();
  if (tutorial && !tutorial->completeChest) {
    if (TutorialFingerController* fingers = TutorialFingerController::instance.get())
      fingers->HideTutorialFinger(TypeStatus::CHEST_TUTORIAL);
    ++tutorial->countTimeGoldChest;
  }
  TimerController::Checked().ResetCountDownExtra();
}

void Block::DropFallingPiece() {
  Engine::Object* piece = PoolManager::Checked().FirstInactive();
  if (!piece) return;  // every piece is still falling: this cell shows no effect
  piece->SetActive(true);
  piece->localScale = {0.5f, 0.5f, 0.5f};
  if (Engine::Image* image = blockImage.get()) piece->SetWorldPosition(image->object().WorldPosition());
  const auto p = static_cast<int>(piece->WorldPosition().x);
  const auto x = static_cast<float>(Engine::Random::Range(p - 100, p + 100));
  if (auto* body = piece->GetComponent<Engine::Rigidbody2D>()) body->AddForce({x, 300});
  Engine::Ref<Engine::Object> held(piece);
  // Real time, so a slowed or paused game still gets its pieces back.
  Engine::Tweens::DelayedCall(kPieceLifetime, [held] {
    if (Engine::Object* o = held.get()) o->SetActive(false);
  })
      .SetUnscaled(true)
      .SetTarget(piece->handle());
}

}  // namespace Project::Game
