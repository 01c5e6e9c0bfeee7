/*
 * Decides from stored stages and per-run state whether the chest or eraser finger is pointed at
 * its target. The caller supplies the pointing as an action; this class runs it and advances the
 * stage. Completing a feature stores its flag, which ends later offers, and hides that tutorial's
 * fingers.
 */
#include "game/tutorial/data_tutorial_controller.h"

#include "engine/core/object.h"
#include "engine/platform/prefs.h"
#include "game/foundation/pref_keys.h"
#include "game/tutorial/tutorial_finger_controller.h"

namespace Project::Game {

void DataTutorialController::OnCreate() {
  KeepAcrossScenes();
}

// "Complete_Chest" is written as "true"/"false" but read back with the case-insensitive parse.
void DataTutorialController::OnStart() {
  completeChest = PrefKeys::ReadTrueFalse(PrefKeys::CompleteChest, PrefKeys::CompleteChestDefault);
  completeEraser = PrefKeys::ReadTrueFalse(PrefKeys::CompleteEraser, PrefKeys::CompleteEraserDefault);
}

void DataTutorialController::DataGoldChestTutorial(const std::function<void()>& action) {
  if (completeChest) return;
  Engine::Prefs& prefs = Engine::Prefs::Current();
  const int shown = prefs.GetInt(PrefKeys::GoldChestTutorial, PrefKeys::GoldChestTutorialDefault);
  // Stage 1 runs the action and becomes 2. Stage 2 waits until the count is exactly 2, then runs
  // it again and becomes 3, which matches neither case.
  if (shown == 1 || (shown == 2 && countTimeGoldChest == 2)) {
    if (action) action();
    prefs.SetInt(PrefKeys::GoldChestTutorial, shown + 1);
  }
}

void DataTutorialController::CompleteChest() {
  if (completeChest) return;
  completeChest = true;
  PrefKeys::WriteLowerTrue(PrefKeys::CompleteChest, true);  // stored "true", as the key is documented
  if (TutorialFingerController* fingers = TutorialFingerController::instance.get())
    fingers->HideTutorialFinger(TypeStatus::CHEST_TUTORIAL);
}

void DataTutorialController::DataTutorialEraserHand(const std::function<void()>& action) {
  if (completeEraser || singleEraserTutorial) return;
  // Set before the stage is read, so the first call uses up this run's turn even when the stage is
  // out of range.
  singleEraserTutorial = true;
  Engine::Prefs& prefs = Engine::Prefs::Current();
  const int stage = prefs.GetInt(PrefKeys::EraserBlockTutorial, PrefKeys::EraserBlockTutorialDefault);
  // Stage 1 shows the finger and stores 2; stages 2 to 4 only count up, and 5 stops here.
  if (stage < 1 || stage > 4) return;
  if (stage == 1 && action) action();
  prefs.SetInt(PrefKeys::EraserBlockTutorial, stage + 1);
}

void DataTutorialController::CompleteEraser() {
  if (completeEraser) return;
  completeEraser = true;
  PrefKeys::WriteLowerTrue(PrefKeys::CompleteEraser, true);
  if (TutorialFingerController* fingers = TutorialFingerController::instance.get())
    fingers->HideTutorialFinger(TypeStatus::ERASER_TUTORIAL);
}

}  // namespace Project::Game
