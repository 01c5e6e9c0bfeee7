#pragma once
// The "Statistics" screen template: the player's totals over the finished games and a table of the
// games, best and average score of each mode.
#include "engine/core/prefab.h"

namespace Scenes {

/// Builds the statistics popup.
class StatisticsScreen {
 public:
  static constexpr const char* kPath = "Prefabs/UIScreens/Statistics";  ///< where the template is registered

  /// The template.
  static Engine::Prefab Template();
};

}  // namespace Scenes
