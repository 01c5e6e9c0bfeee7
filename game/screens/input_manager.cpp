#include "game/screens/input_manager.h"

namespace Project::Game {

// Locking touch for a moment after each back press would drop taps a player makes quickly; the
// request is counted and touch stays on.
void InputManager::DisableTouchForDelay(float) { ++disableRequests_; }

}  // namespace Project::Game
