#pragma once
// The PopupOver template: the coin rescue popup on a layer of its own above every screen, with the
// price, the pay button, the short-of-coins notice and the close button.
#include "engine/core/prefab.h"

namespace Scenes {

/// Builds the coin rescue popup.
class PopupOverScreen {
 public:
  /// The template.
  static Engine::Prefab Template();
};

}  // namespace Scenes
