/*
 * Keeps a pool of finger objects and points one at a target on request. CheckActiveFingers reuses
 * an inactive finger or has CreateFinger copy the template, then SetRewardFinger places and
 * activates it. Hiding only deactivates fingers, which returns them to the pool, and also drops
 * entries whose object is gone.
 */
#include "game/tutorial/tutorial_finger_controller.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Project::Game {

void TutorialFingerController::OnCreate() {
  KeepAcrossScenes();
}

void TutorialFingerController::CheckActiveFingers(Engine::Object* target, TypeStatus type) {
  if (!target) return;
  TutorialFinger* used = nullptr;
  // Inactive means free. The slot index is written again at each reuse, because erasing entries in
  // Hide shifts the later ones and leaves their stored index out of date.
  for (std::size_t i = 0; i < tutorialFingers.size() && !used; ++i)
    if (TutorialFinger* finger = tutorialFingers[i].get(); finger && !finger->object().activeSelf()) {
      finger->SetData(static_cast<std::int32_t>(i), type);
      used = finger;
    }
  // The list's size is the index the new finger gets when CreateFinger appends it.
  if (!used) used = CreateFinger(static_cast<std::int32_t>(tutorialFingers.size()), type);
  if (!used) return;
  tutorialHandIndex = used->_fingerData.fingerIndex;
  SetRewardFinger(target);
}

TutorialFinger* TutorialFingerController::CreateFinger(std::int32_t index, TypeStatus type) {
  Engine::Runtime* rt = Engine::Runtime::Current();
  Engine::Object* canvas = rt ? rt->FindObject("Canvas") : nullptr;
  if (!tutorialHand || !canvas) {
    Engine::LogError("TutorialFingerController: no finger template or no Canvas; no finger is shown");
    return nullptr;
  }
  Engine::Object& copy = Engine::Instantiate(tutorialHand, canvas);
  TutorialFinger* finger = copy.GetComponent<TutorialFinger>();
  if (!finger) finger = &copy.AddComponent<TutorialFinger>();
  finger->SetData(index, type);
  // Kept inactive until SetRewardFinger has put it on its target, so the pulse starts there.
  copy.SetActive(false);
  tutorialFingers.emplace_back(finger);
  return finger;
}

void TutorialFingerController::SetRewardFinger(Engine::Object* target) {
  if (tutorialHandIndex < 0 || static_cast<std::size_t>(tutorialHandIndex) >= tutorialFingers.size()) return;
  TutorialFinger* finger = tutorialFingers[static_cast<std::size_t>(tutorialHandIndex)].get();
  if (!finger) return;
  // Placed before it is activated, so it does not show at its old position first.
  finger->SetAppearFinger(target);
  finger->object().SetActive(true);
}

void TutorialFingerController::HideTutorialFinger(TypeStatus type) { Hide(&type); }

void TutorialFingerController::HideAllTutorialFinger() { Hide(nullptr); }

// A null type matches every finger.
void TutorialFingerController::Hide(const TypeStatus* type) {
  for (std::size_t i = 0; i < tutorialFingers.size();) {
    TutorialFinger* finger = tutorialFingers[i].get();
    if (!finger) {  // went with its scene
      tutorialFingers.erase(tutorialFingers.begin() + static_cast<std::ptrdiff_t>(i));
      // The next entry has moved into position i, so i must not advance, or that entry would be
      // skipped.
      continue;
    }
    if (finger->object().activeSelf() && (!type || finger->_fingerData.type == *type)) finger->object().SetActive(false);
    ++i;
  }
}

}  // namespace Project::Game
