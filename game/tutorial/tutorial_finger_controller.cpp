#include "game/tutorial/tutorial_finger_controller.h"

#include "engine/core/object.h"

namespace Project::Game {

void TutorialFingerController::OnCreate() {
  KeepAcrossScenes();
}

void TutorialFingerController::HideTutorialFinger(TypeStatus) {
  // Nothing to hide yet: fingers arrive with the prop tutorials.
}

void TutorialFingerController::CheckActiveFingers(Engine::Object*, TypeStatus) {
  // Fingers arrive with the prop tutorials.
}

void TutorialFingerController::HideAllTutorialFinger() {}

}  // namespace Project::Game
