#pragma once
// The new-record popup template: a gold best score with its crown over a dimmed game-over screen.
#include "engine/core/prefab.h"

namespace Scenes {

/// Builds the new-record popup.
class NewRecordScreen {
 public:
  /// The template.
  static Engine::Prefab Template();
};

}  // namespace Scenes
