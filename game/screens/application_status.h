#pragma once
// ApplicationStatus: watches the application's focus and runs the game's focus handlers when it comes
// back, kept across scene loads. The first copy registers itself in `instance`; a later copy removes its
// own object.
//
// Minimal form until the scene flow is built: the focus switch and the focus handlers only; the
// connectivity checks and the pause and quit handlers come later.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace Project::Game {

/// Focus watcher (kept across scenes).
class ApplicationStatus : public Engine::Component {
 public:
  /// The registered watcher, or empty.
  static inline Engine::Ref<ApplicationStatus> instance;

  bool focusCall = false;              ///< when true, regaining focus runs focusCallback
  Engine::Event<> focusCallback;       ///< run on regaining focus while focusCall is true

  /// Registers the first copy and keeps it across scenes; a later copy removes itself.
  void OnCreate() override;
  /// Logs the change; on regaining focus with focusCall set, runs focusCallback.
  void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace Project::Game
