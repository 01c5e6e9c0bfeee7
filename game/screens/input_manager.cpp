#include "game/screens/input_manager.h"

#include "engine/core/runtime.h"
#include "engine/ui/input.h"
#include "game/board/keyboard_play.h"
#include "game/ads/ad_manager.h"
#include "game/screens/rate_box.h"

namespace Project::Game {

// Locking touch for a moment after each back press would drop taps a player makes quickly; the
// request is counted and touch stays on.
void InputManager::DisableTouchForDelay(float) { ++disableRequests_; }

bool InputManager::BackKeyPressed() {
  if (!Engine::Input::GetKeyDown("escape") || !isTouchAvailable || AdManager::FullScreenAdUp()) return false;
  if (RateBox::TakesBackKey()) return false;  // the rating box takes it as its "later"
  // Escape with a shape held by the keys only takes the shape back.
  const Engine::Runtime* rt = Engine::Runtime::Current();
  const KeyboardPlay* keys = rt ? rt->FindFirstObjectOfType<KeyboardPlay>() : nullptr;
  return !(keys && keys->HoldsShape());
}

}  // namespace Project::Game
