#pragma once
// InputManager: the gate that buttons and the back key ask before they act. Touch is available from
// program start and nothing in the game ever takes it away; the short lock the back handler asks for
// is accepted and has no effect, so a fast second tap is never lost. While a full-screen advert is up
// the back key is the advert's: the screens under it never see it.
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The input gate (scene singleton).
class InputManager : public Singleton<InputManager> {
 public:
  /// Buttons and the back key act only while this is true; true from program start.
  static inline bool isTouchAvailable = true;

  /// True in the frame the back key (Escape) goes down, while touch is available and no full-screen
  /// advert is up and no shape is held by the keys: every screen that acts on the back key asks this.
  static bool BackKeyPressed();
  /// Asked for by the back handler after closing a window; touch stays available.
  void DisableTouchForDelay(float seconds);
  /// How often DisableTouchForDelay was asked for (the back handler's trace).
  int DisableRequests() const { return disableRequests_; }

 private:
  int disableRequests_ = 0;
};

}  // namespace Project::Game
