#include "game/screens/input_manager.h"

#include "engine/ui/input.h"
#include "game/ads/ad_manager.h"

namespace Project::Game {

// Locking touch for a moment after each back press would drop taps a player makes quickly; the
// request is counted and touch stays on.
void InputManager::DisableTouchForDelay(float) { ++disableRequests_; }

bool InputManager::BackKeyPressed() {
  return Engine::Input::GetKeyDown("escape") && isTouchAvailable && !AdManager::FullScreenAdUp();
}

}  // namespace Project::Game
