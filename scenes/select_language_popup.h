#pragma once
// The "SelectLanguage" screen template: a popup with one button per language (flag, name, check mark on
// the language in use) in two columns, and its close button.
#include "engine/core/prefab.h"

namespace Scenes {

/// Builds the language screen.
class SelectLanguagePopup {
 public:
  static constexpr const char* kPath = "Prefabs/UIScreens/SelectLanguage";  ///< where the template is registered

  /// The screen's template.
  static Engine::Prefab Template();
  /// The template of one language button.
  static Engine::Prefab ButtonTemplate();
};

}  // namespace Scenes
