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
void DataTutorialController::OnStart() { completeChest = PrefKeys::ReadTrueFalse(PrefKeys::CompleteChest, PrefKeys::CompleteChestDefault); }

void DataTutorialController::DataGoldChestTutorial(const std::function<void()>& action) {
  if (completeChest) return;
  Engine::Prefs& prefs = Engine::Prefs::Current();
  const int shown = prefs.GetInt(PrefKeys::GoldChestTutorial, PrefKeys::GoldChestTutorialDefault);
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

void DataTutorialController::DataTutorialEraserHand(std::function<void()>) {
  // The eraser tutorial arrives with the prop tutorials.
}

void DataTutorialController::CompleteEraser() {}

}  // namespace Project::Game
