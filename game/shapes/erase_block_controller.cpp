/*
 * Offers and carries out the paid removal of a tray shape. NoMoveShape and CanMoveShape raise and
 * drop the offer for a slot, and DestructShape acts on it after testing again what may have
 * changed since. Once paid, it destroys the shape at once but leaves tidying and retesting the
 * tray to two delayed routines. Slots, markers and badges share one index.
 */
#include "game/shapes/erase_block_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "game/analytics/analytics_connector.h"
#include "game/board/game_play.h"
#include "game/board/game_recorder.h"
#include "game/coins/coin_animation.h"
#include "game/coins/coin_controller.h"
#include "game/coins/coin_prices.h"
#include "game/screens/audio_manager.h"
#include "game/screens/game_play_ui.h"
#include "game/shapes/block_shape_spawner.h"
#include "game/shapes/rotate_shape_controller.h"
#include "game/shapes/shape_info.h"
#include "game/tutorial/data_tutorial_controller.h"
#include "game/tutorial/tutorial_finger_controller.h"

namespace Project::Game {
namespace {
// The action is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle by the end of the wait.
Engine::Routine AfterGameSeconds(double seconds, std::function<void()> action) {
  co_await Engine::WaitForSeconds{seconds};
  action();
}

bool Rotating() {
  const RotateShapeController* rotate = RotateShapeController::FindExisting();
  return rotate && rotate->rotatedMode;
}
}  // namespace

Engine::Object* EraseBlockController::Marker(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= eraseImage.size()) return nullptr;
  Engine::Image* image = eraseImage[static_cast<std::size_t>(index)].get();
  return image ? &image->object() : nullptr;
}

// A missing look leaves the badge as it was: with one entry in originImage, an unaffordable badge
// asks for look 1 and nothing changes.
void EraseBlockController::SetBadge(int index, bool affordable) {
  const std::size_t look = affordable ? 0 : 1;
  if (index < 0 || static_cast<std::size_t>(index) >= bomImage.size() || look >= originImage.size()) return;
  if (Engine::Image* badge = bomImage[static_cast<std::size_t>(index)].get()) badge->sprite = originImage[look];
}

void EraseBlockController::NoMoveShape(int index) {
  if (Rotating()) return;
  ActiveButton(index, true);
  // With a price of 10, a balance of 10 passes; 9 gets the other badge and no tutorial hand.
  if (CoinController::Checked().GetCoin() < CoinPrices::EraseShape) {
    SetBadge(index, false);
    return;
  }
  if (DataTutorialController* tutorial = DataTutorialController::instance.get()) {
    // The callback holds a Ref and looks the marker up again when it runs, so it does nothing if
    // the controller or the marker has gone.
    Engine::Ref<EraseBlockController> self(this);
    tutorial->DataTutorialEraserHand([self, index] {
      Engine::Object* marker = self ? self->Marker(index) : nullptr;
      TutorialFingerController* fingers = TutorialFingerController::instance.get();
      if (marker && fingers && marker->ChildCount() > 0) fingers->CheckActiveFingers(marker->Child(0), TypeStatus::ERASER_TUTORIAL);
    });
  }
  SetBadge(index, true);
}

void EraseBlockController::DestructShape(int index) {
  AudioManager::Checked().PlayButtonClickSound();
  // While the rotate prop is on the erase is not offered (no marker shows), so a touch does not buy it.
  if (Rotating()) return;
  BlockShapeSpawner& spawner = BlockShapeSpawner::Checked();
  ShapeInfo* shape = spawner.ShapeInSlot(index);
  if (!shape) return;
  // The marker is from the last board test; a clear since then may have made room for the shape.
  if (FitsNow(*shape)) return;
  // This check comes last because it takes the coins: nothing below turns the erase down once they
  // are spent.
  if (!CoinController::Checked().TrySpendCoin(CoinPrices::EraseShape)) return;
  if (Engine::Object* marker = Marker(index)) CoinAnimation::Checked().ReduceCoinText(-CoinPrices::EraseShape, *marker);
  if (DataTutorialController* tutorial = DataTutorialController::instance.get()) tutorial->CompleteEraser();
  shape->object().Destroy();
  if (GameRecorder* recorder = GameRecorder::FindExisting()) recorder->PropUsed(Rules::GameRecord::Prop::Erase, index, -1);
  ActiveButton(index, false);
  if (GamePlayUI* ui = GamePlayUI::FindExisting()) ui->SetCoinText();
  // Both waits count from this erase, so the tidying at 0.2 s comes before the test at 0.3 s. Each
  // action looks the spawner up when due and does nothing without one.
  StartRoutine(AfterGameSeconds(kReorderSeconds, [] {
    if (BlockShapeSpawner* s = BlockShapeSpawner::Instance()) s->ReorderShapes();
  }));
  StartRoutine(AfterGameSeconds(kRecheckSeconds, [] {
    if (BlockShapeSpawner* s = BlockShapeSpawner::Instance()) s->CheckOnBoardShapeStatus();
  }));
  AudioManager& audio = AudioManager::Checked();
  audio.PlayOnShot(audio.reduceCoin);
  AnalyticsConnector::Track(&AnalyticsConnector::Tracking_Removed_Block);
}

bool EraseBlockController::FitsNow(ShapeInfo& shape) {
  GamePlay* play = GamePlay::FindExisting();
  // With no GamePlay to ask, the shape counts as not fitting, and DestructShape goes on to the
  // charge.
  if (!play || !play->CanFitBlocksPlaced(&shape)) return false;
  // The shape is usable again (the fit test gave it its normal look): no erase is offered for it.
  ActiveButton(shape.shapeIndex, false);
  Engine::LogInfo("No erase: the shape of slot " + std::to_string(shape.shapeIndex) + " fits the board now");
  return true;
}

void EraseBlockController::ActiveButton(int index, bool active) {
  if (Engine::Object* marker = Marker(index)) marker->SetActive(active);
}

void EraseBlockController::CanMoveShape(int index) { ActiveButton(index, false); }

void EraseBlockController::AllEraseImageCheck(bool active) {
  for (std::size_t i = 0; i < eraseImage.size(); ++i)
    if (Engine::Object* marker = Marker(static_cast<int>(i)); marker && marker->activeSelf()) marker->SetActive(active);
}

// Lost markers are skipped, so a position in the result need not be a slot index: with marker 1
// gone, entry 1 belongs to slot 2.
std::vector<Engine::Object*> EraseBlockController::GetTransformButton() const {
  std::vector<Engine::Object*> out;
  for (std::size_t i = 0; i < eraseImage.size(); ++i)
    if (Engine::Object* marker = Marker(static_cast<int>(i))) out.push_back(marker);
  return out;
}

}  // namespace Project::Game
