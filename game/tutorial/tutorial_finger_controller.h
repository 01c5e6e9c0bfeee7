#pragma once
// TutorialFingerController: the pulsing tutorial fingers, kept across scene loads. The first copy
// registers itself in `instance`; any later copy removes its own object.
//
// Minimal form until the prop tutorials are built: no finger is ever created, so hiding finds none.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/tutorial/type_status.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The tutorial fingers (kept across scenes).
class TutorialFingerController : public Singleton<TutorialFingerController> {
 public:

  /// Hides the fingers of a type.
  void HideTutorialFinger(TypeStatus type);
  /// Shows a finger of the type at target (minimal form: no finger is shown yet).
  void CheckActiveFingers(Engine::Object* target, TypeStatus type);
  /// Hides every finger.
  void HideAllTutorialFinger();

  /// Registers the first copy and keeps it across scenes; a later copy removes itself.
  void OnCreate() override;
};

}  // namespace Project::Game
