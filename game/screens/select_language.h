#pragma once
// SelectLanguage: the language screen: one button per available language of LocalizationManager's list,
// copied from a template button into the content, and a close button.
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace Engine {
class Object;
}

namespace Project::Game {

/// The language screen.
class SelectLanguage : public Engine::Component {
 public:
  Engine::Prefab LangaugeButtonTemplate;                 ///< the button template made for each language
  Engine::Ref<Engine::Object> langaugeSelectionContent;  ///< where the buttons go

  /// Makes the buttons.
  void OnStart() override;
  /// Closes the screen (while touches are accepted).
  void OnCloseButtonPressed();
};

}  // namespace Project::Game
