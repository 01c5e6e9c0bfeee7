#pragma once
// ShopController: the shop scene's controller.
//
// Minimal form until the shop is built: only the back button, which returns to where the shop was
// opened from; the free-coin offer comes with the shop.
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The shop (scene singleton).
class ShopController : public Singleton<ShopController> {
 public:
  /// Seconds between the back press and the scene change.
  static constexpr float kBackDelay = 0.1f;

  /// No focus reaction while in the shop.
  void OnStart() override;
  /// Click sound; 0.1 s later back to the game or the menu, whichever opened the shop (neither: stay).
  void BackToMenu();
  /// The back key (Escape) leaves the shop like its back button.
  void OnUpdate() override;
};

}  // namespace Project::Game
