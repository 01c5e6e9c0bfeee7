/*
 * Runs a looping hand animation between the first tray slot and the board, with the slot's shape
 * raised above the overlay. OnStart delays StartHelp, which fixes both stops once and then fades
 * the overlay in. AnimateInLoop plays one round and calls itself from its completion callback.
 * OnDisable stops the hand and takes the shape's Canvas away.
 */
#include "game/tutorial/help_classic.h"

#include "engine/core/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/board/game_play.h"
#include "game/foundation/reference_helper.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/shape_info.h"

namespace Project::Game {
namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr int kShapeOverOverlay = 3;  // the first slot's shape draws above the overlay
}  // namespace

void HelpClassic::OnStart() {
  StartRoutine(ReferenceHelper::DelayCallFunc(kStartDelay, [this] { StartHelp(); }));
}

void HelpClassic::StartHelp() {
  BlockShapeSpawner* spawner = BlockShapeSpawner::FindExisting();
  Engine::Object* slot = spawner ? spawner->ShapeContainers[0].get() : nullptr;
  // Both stops are read once; the loop reuses them, so a slot or board that moves later is not
  // followed.
  if (slot) firstPosition = slot->WorldPosition() + slotOffset;
  if (GamePlay* play = GamePlay::FindExisting())
    if (Engine::Object* board = play->object().Find(kBoardArea)) secondPosition = board->WorldPosition();
  if (Engine::Object* hand = handImage.get()) {
    hand->SetWorldPosition(firstPosition);
    hand->SetActive(true);
  }
  if (ShapeInfo* shape = spawner ? spawner->ShapeInSlot(0) : nullptr) {
    auto* canvas = shape->object().GetComponent<Engine::Canvas>();
    if (!canvas) canvas = &shape->object().AddComponent<Engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kShapeOverOverlay;
    // Remembered so that OnDisable can find this shape even if the slot holds another by then.
    liftedShape_ = &shape->object();
  }
  if (auto* group = object().GetComponent<Engine::CanvasGroup>())
    Engine::UiTweens::Fade(*group, 1, kFadeSeconds).OnComplete([self = Engine::Ref<HelpClassic>(this)] {
      // The callback holds a Ref because the overlay may be gone when the fade ends. Without a
      // CanvasGroup there is nothing to fade, and the loop starts at once.
      if (HelpClassic* help = self.get()) help->AnimateInLoop();
    });
  else
    AnimateInLoop();
}

void HelpClassic::AnimateInLoop() {
  Engine::Object* hand = handImage.get();
  if (!hand) return;
  hand->SetWorldPosition(firstPosition);
  const Engine::Ref<HelpClassic> self(this);
  // One round takes 1 + 1 + 1 + 0.5 = 3.5 seconds. The hand is the sequence's target, which ties
  // the sequence to the object OnDisable kills tweens on.
  Engine::Tweens::Sequence()
      .AppendInterval(1.0f)
      .Append(Engine::Tweens::Move(*hand, secondPosition, 1.0f))
      .AppendInterval(1.0f)
      .Append(Engine::Tweens::Move(*hand, firstPosition, 0.5f))
      .SetTarget(hand->handle())
      .OnComplete([self] {
        // A hidden overlay starts no further round.
        if (HelpClassic* help = self.get(); help && help->object().activeInHierarchy()) help->AnimateInLoop();
      });
}

void HelpClassic::OnDisable() {
  if (Engine::Object* hand = handImage.get()) Engine::Tweens::Kill(*hand);
  if (Engine::Object* shape = liftedShape_.get())
    if (auto* canvas = shape->GetComponent<Engine::Canvas>()) canvas->Destroy();
  liftedShape_ = nullptr;
}

}  // namespace Project::Game
