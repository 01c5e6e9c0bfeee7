#pragma once
// TutorialFingerController: the pulsing fingers of the chest and eraser tutorials, kept across scene
// loads. The first copy registers itself in `instance`; any later copy removes its own object. A finger
// is reused once hidden; fingers that went with their scene are dropped from the list on the next hide.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "game/foundation/singleton.h"
#include "game/tutorial/tutorial_finger.h"
#include "game/tutorial/type_status.h"

namespace Project::Game {

/// The tutorial fingers (kept across scenes).
class TutorialFingerController : public Singleton<TutorialFingerController> {
 public:
  Engine::Prefab tutorialHand;                           ///< the finger's template (set by the scene)
  std::int32_t tutorialHandIndex = 0;                    ///< index of the finger last shown
  std::vector<Engine::Ref<TutorialFinger>> tutorialFingers;  ///< every finger made, in creation order

  /// Hides the fingers of a type (and forgets fingers that are gone).
  void HideTutorialFinger(TypeStatus type);
  /// Shows a finger of the type at target: a hidden one is reused, else a new one is made.
  void CheckActiveFingers(Engine::Object* target, TypeStatus type);
  /// Makes finger index of the type, hidden, under the scene's "Canvas"; null without a template.
  TutorialFinger* CreateFinger(std::int32_t index, TypeStatus type);
  /// Puts the finger last shown on target.
  void SetRewardFinger(Engine::Object* target);
  /// Hides every finger.
  void HideAllTutorialFinger();

  /// Registers the first copy and keeps it across scenes; a later copy removes itself.
  void OnCreate() override;

 private:
  void Hide(const TypeStatus* type);
};

}  // namespace Project::Game
