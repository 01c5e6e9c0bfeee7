#include "game/tutorial/data_tutorial_controller.h"

#include "engine/core/object.h"
#include "game/foundation/pref_keys.h"

namespace Project::Game {

void DataTutorialController::OnCreate() {
  KeepAcrossScenes();
}

// "Complete_Chest" is written as "true"/"false" but read back with the case-insensitive parse.
void DataTutorialController::OnStart() { completeChest = PrefKeys::ReadTrueFalse(PrefKeys::CompleteChest, PrefKeys::CompleteChestDefault); }

void DataTutorialController::DataTutorialEraserHand(std::function<void()>) {
  // The eraser tutorial arrives with the prop tutorials.
}

void DataTutorialController::CompleteEraser() {}

}  // namespace Project::Game
