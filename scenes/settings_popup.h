#pragma once
// The "Settings" screen template: the sound and music switches, the access settings (colour-blind marks,
// reduced motion, text size) and the rate, more-games and about links.
#include "engine/core/prefab.h"

namespace Scenes {

/// Builds the settings popup.
class SettingsPopup {
 public:
  static constexpr const char* kPath = "Prefabs/UIScreens/Settings";  ///< where the template is registered

  /// The template.
  static Engine::Prefab Template();
};

}  // namespace Scenes
