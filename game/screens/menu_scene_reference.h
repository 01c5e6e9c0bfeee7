#pragma once
// MenuSceneReference: points at the elements of the main menu that the theme dresses; on its first frame it hands
// itself to the theme manager once. It owns nothing: the screen owns the elements.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace Project::Game {

/// The theme's view of the main menu.
class MenuSceneReference : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> title;  ///< picture of the main menu
  Engine::Ref<Engine::Image> backGround;  ///< picture of the main menu
  Engine::Ref<Engine::Image> playButton;  ///< picture of the main menu
  Engine::Ref<Engine::Image> privacyButton;  ///< picture of the main menu
  Engine::Ref<Engine::Image> rankingButton;  ///< picture of the main menu
  Engine::Ref<Engine::Image> shopButton;  ///< picture of the main menu

  /// Asks the theme manager to dress the elements (AddMenuTheme).
  void OnStart() override;
};

}  // namespace Project::Game
