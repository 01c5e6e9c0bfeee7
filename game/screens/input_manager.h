#pragma once
// InputManager: the gate that buttons and the back key ask before they act.
//
// Minimal form until the screen stack is built: only the touch flag is here, and nothing clears it.
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The input gate (scene singleton).
class InputManager : public Singleton<InputManager> {
 public:
  /// Buttons and the back key act only while this is true; true from program start.
  static inline bool isTouchAvailable = true;
};

}  // namespace Project::Game
